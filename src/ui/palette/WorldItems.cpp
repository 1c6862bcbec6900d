/*
 * Turns authored lists of skies and ground tools into palette entries, and a click on one into a
 * change of the scene. A sky goes through the history as an action, whereas a tool writes straight
 * to the grid overlay's brush. Neither entry remembers that it was chosen: it compares itself with
 * the camera or the brush whenever it is asked.
 */
#include "editor/GridOverlay.h"
#include "editor/MainCameraController.h"
#include "history/actions/LookActions.h"
#include "platform/scene/Fields.h"
#include "ui/palette/Categories.h"
#include "ui/palette/TopCanvas.h"

namespace kv {
namespace {

/// One sky.
class SkyboxGridDetail final : public IGridItem {
public:
    SkyboxGridDetail(std::uint8_t id, Sprite icon) : id(id), icon(std::move(icon)) {}

    Sprite sprite() override { return icon; }
    [[nodiscard]] std::string Name() const override { return icon.Name(); }
    [[nodiscard]] std::string Caption() const override { return Name(); }

    [[nodiscard]] bool IsChosen(const TopPanel&) const override {
        const MainCameraController* camera = MainCameraController::Instance();
        return camera && camera->Skybox() == id;
    }

    void OnItemClicked(TopPanel& parent) override {
        // A click on the current sky is dropped, so the history gains no step that changes
        // nothing.
        if (!IsChosen(parent)) Replay::SkyboxActon::Push(id);
    }

private:
    std::uint8_t id;
    Sprite icon;
};

}  // namespace

void SkyboxGridItem::Describe(Fields& fields) {
    DummyGridItem::Describe(fields);
    fields("skys", skys);
}

DummyGridItem::Entries SkyboxGridItem::MakeEntries() {
    Entries entries;
    for (const Sprite& sky : skys) {
        // The id is the sky's index, read before the entry is added: the first gets 0, the third
        // 2. Reordering the authored list therefore changes which sky an id means.
        entries.push_back(std::make_unique<SkyboxGridDetail>(static_cast<std::uint8_t>(entries.size()), sky));
    }
    return entries;
}

void PaintGridItem::Describe(Fields& fields) {
    fields.Required("type", type);
    fields("icon", icon);
    fields("caption", caption);
}

bool PaintGridItem::IsChosen(const TopPanel&) const {
    if (!GridOverlay::Active()) return false;
    const GridOverlay& brush = *GridOverlay::Instance();
    // Size and action are separate brush fields, so one tool of each kind can be chosen at the
    // same time.
    return IsSize() ? brush.size == Size() : brush.actionState == static_cast<BrushAction>(type);
}

void PaintGridItem::OnItemClicked(TopPanel& parent) {
    GridOverlay* brush = GridOverlay::Instance();
    if (brush == nullptr) return;
    // While the overlay is inactive no tool counts as chosen, so a click has to switch it on as
    // well.
    GridOverlay::SetActive(true);
    if (IsSize()) {
        brush->size = Size();
    } else {
        brush->actionState = static_cast<BrushAction>(type);
    }
    brush->lastPanel = TopCanvas::Instance()->SetLastPanel(parent);
}

void TerrainGridItem::Describe(Fields& fields) {
    DummyGridItem::Describe(fields);
    fields("paints", paints);
}

DummyGridItem::Entries TerrainGridItem::MakeEntries() {
    Entries entries;
    for (const PaintGridItem& tool : paints) entries.push_back(std::make_unique<PaintGridItem>(tool));
    return entries;
}

}  // namespace kv
