/*
 * Fills the palette with bricks in two levels. BrickCategoryList loads the catalogue and adds a
 * DetailGridItem for each family, which in turn makes a DragGridItem for each type when its
 * entries are asked for. Pictures are drawn when first needed, and taking an item out spawns the
 * piece through a Replay action.
 */
#include <fmt/core.h>

#include "history/actions/SpawnPiece.h"
#include "model/BrickCategories.h"
#include "model/DataPieceObject.h"
#include "platform/scene/SceneObject.h"
#include "ui/palette/BrickPicture.h"
#include "ui/palette/Categories.h"
#include "ui/palette/Tut1_TopPanel.h"

namespace kv {
namespace {

// Used both for the rows of a category and for the width of the pictures, which have to match to
// fill a cell.
constexpr int kLanes = 2;
constexpr float kPictureAspect = 1.3f;  ///< What a caption leaves of a cell.

/// One brick type.
class DragGridItem final : public IGridItem {
public:
    DragGridItem(BrickCategories::Type type, int pictureColor) : type(std::move(type)), pictureColor(pictureColor) {}

    Sprite sprite() override {
        // Drawn once and kept. A type that yields no picture is tried again at the next call.
        if (!icon)
            icon = DrawBrickPicture({.folder = type.folder, .name = type.name, .cid = pictureColor}, kLanes,
                                    kPictureAspect);
        return icon;
    }

    [[nodiscard]] std::string Name() const override { return type.name; }

    /// Its footprint in studs: a name ends in its size, as "4x1.45x2".
    [[nodiscard]] std::string Caption() const override {
        // Without a space, rfind gives npos, and adding 1 wraps it to 0, so the whole name is
        // taken. "4x1.45x2" gives "4×2": what stands before the first x and after the last. With
        // one x or none the two searches agree, and there is no caption.
        const std::string size = type.name.substr(type.name.rfind(' ') + 1);
        if (size.find('x') == size.rfind('x')) return {};
        return fmt::format("{}×{}", size.substr(0, size.find('x')), size.substr(size.rfind('x') + 1));
    }

    PieceObject* TakeOut(const SpawnPlace& place) override {
        // A rotation set for the type goes before the one that the place suggests.
        const Quat rotation = DataPieceObject::GetRotation(type.folder + type.name).value_or(place.Facing());
        return Replay::SpawnPiece::Push(
            Piece{.folder = type.folder, .name = type.name, .pos = place.point, .rot = rotation, .cid = place.colorId});
    }

private:
    BrickCategories::Type type;
    int pictureColor;
    Sprite icon;
};

/// One family of brick types.
class DetailGridItem final : public DummyGridItem {
public:
    explicit DetailGridItem(const BrickCategories::Category& family)
        : family(family), emblem(family.icon, family.color) {}

    Sprite sprite() override { return emblem.sprite(); }

    void OnItemClicked(TopPanel& parent) override {
        DummyGridItem::OnItemClicked(parent);
        Tut1_TopPanel::ShowOnFirstRun();
    }

private:
    [[nodiscard]] int Rows() const override { return kLanes; }

    Entries MakeEntries() override {
        Entries drags;
        for (const BrickCategories::Type& type : family.types)
            drags.push_back(std::make_unique<DragGridItem>(type, family.color));
        return drags;
    }

    BrickCategories::Category family;
    // The family's icon is itself a brick type, so an item that is never put in the grid draws it
    // in the family's colour.
    DragGridItem emblem;
};

}  // namespace

void BrickCategoryList::OnCreate() {
    const std::shared_ptr<BrickCategories> catalogue = BrickCategories::Load();
    for (const BrickCategories::Category& family : catalogue->categories) {
        SceneObject::Create(family.name, &Object()).Add<DetailGridItem>(family);
    }
}

}  // namespace kv
