/*
 * Lays out the palette's cells and fills them from a list of entries. SetChildren() adds cells
 * from the template when there are too few, hides the spare ones and fits the content's height to
 * the entries. Cell i always belongs to entry i, which lets IndexAt() return a cell's index as the
 * entry's.
 */
#include "ui/palette/TopPanelGrid.h"

#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"

namespace kv {
namespace {

constexpr float kCaptionHeight = 12;    ///< Canvas units that a caption takes from the picture above it.
constexpr float kMargin = 0.13f;        ///< Of a cell's side.
constexpr float kStickerShare = 0.82f;  ///< Of its plate.

}  // namespace

void BgGridItem::Describe(Fields& fields) {
    fields.Required("image", image);
    fields.Required("plate", plate);
    fields.Required("caption", caption);
    fields.Required("txt", txt);
    fields.Required("chosen", chosen);
    fields("iconColor", iconColor);
}

void BgGridItem::SetImage(IGridItem& entry) const {
    Object().name = entry.Name();
    caption->text = entry.Caption();
    txt->text = std::to_string(entry.Count());
    txt->Object().Parent()->SetActive(entry.Count() > 0);

    image->sprite = entry.sprite();
    // A glyph is tinted with the cell's icon colour; a picture takes the colour that its entry
    // gives.
    const bool isIcon = image->sprite.Glyph() != 0;
    image->color = isIcon ? iconColor : entry.color();
    plate->Object().SetActive(entry.IsSticker());

    const float side = UiRect::Of(Object()).Size().x;
    const float below = caption->text.empty() ? 0 : kCaptionHeight;
    // With a side of 50 and a caption, the margin is 6.5 and the room 43.5 by 31.5. The plate is
    // then 31.5 square, a sticker on it about 25.8, and an icon 25.
    const Vec2 room = Vec2(side, side - below) - side * kMargin;
    plate->SetSize(Vec2(room.y));
    image->Frame().SetSize(isIcon ? Vec2(side / 2) : entry.IsSticker() ? Vec2(room.y * kStickerShare) : room);
    // Half the caption's height moves the picture up, centring it in the space above the text.
    image->Frame().position.y = plate->position.y = below / 2;
}

void TopPanelGrid::Describe(Fields& fields) {
    fields.Required("model", model);
    fields("rowCount", rowCount);
}

void TopPanelGrid::SetChildren(const GridItemList& list) {
    activeCount = static_cast<int>(list.values.size());
    // One gap is taken off first because every step brings its own: a width of 102 in 2 lanes
    // gives steps of 50 and cells of 48.
    const float step = (Frame().Size().x - kGap) / static_cast<float>(rowCount);
    while (std::ssize(cells) < activeCount) AddCell(step);
    for (int i = 0; i < std::ssize(cells); ++i) {
        cells[i]->Object().SetActive(i < activeCount);
        if (i < activeCount) cells[i]->SetImage(*list.values[i]);
    }
    // Rounds up, so that a partly filled row counts: 7 entries in 2 lanes need 4 rows, and none
    // need 0.
    const int steps = (activeCount + rowCount - 1) / rowCount;
    Frame().SetHeight(kGap + step * static_cast<float>(steps));
    Frame().position = {0, list.yPos};
}

void TopPanelGrid::AddCell(float step) {
    const int index = static_cast<int>(cells.size());
    SceneObject& cell = model->Instantiate(&Object());
    UiRect& frame = UiRect::Of(cell);
    frame.SetSize(Vec2(step - kGap));
    // Lanes fill from left to right, and y is negative because rows go down: in 2 lanes with a
    // step of 50, index 3 lands at (52, -52).
    frame.position = (kGap + step * Vec2(index % rowCount, index / rowCount)) * Vec2(1, -1);
    cells.emplace_back(cell.Get<BgGridItem>());
}

int TopPanelGrid::IndexAt(Vec2 screenPoint) const {
    // A cell that is scrolled out of the view cannot be pointed at.
    if (!Placement::Of(*Object().Parent()).Contains(screenPoint)) return -1;
    // Spare cells past activeCount are not tested, and a point in a gap between cells gives -1.
    for (int i = 0; i < activeCount; ++i) {
        if (Placement::Of(cells[i]->Object()).Contains(screenPoint)) return i;
    }
    return -1;
}

}  // namespace kv
