/*
 * Builds the palette's decal categories. DecalGroupList creates one child object per library
 * group, and each gets a DecalGridItem that makes its entries on the first click. A click on an
 * entry pushes a DecalApply step for the selected brick.
 */
#include "history/actions/LookActions.h"
#include "model/DecalLibrary.h"
#include "model/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "ui/palette/Categories.h"

namespace kv {
namespace {

/// One decal; the first of a group takes the decal off.
class DecalGridItemChild final : public IGridItem {
public:
    explicit DecalGridItemChild(DecalLibrary::Decal decal) : decal(std::move(decal)) {}

    Sprite sprite() override { return decal.id == 0 ? Sprite::Icon("block") : Sprite::Load(decal.path); }
    [[nodiscard]] bool IsSticker() const override { return decal.id != 0; }
    [[nodiscard]] std::string Name() const override { return "Decal " + std::to_string(decal.id); }
    [[nodiscard]] std::string Caption() const override { return decal.id == 0 ? "None" : ""; }

    void OnItemClicked(TopPanel&) override {
        // Without a selected piece the click does nothing. The id is narrowed to 16 bits, so it
        // has to fit that range.
        if (GameManager::SelectedPiece()) Replay::DecalApply::Push(static_cast<std::int16_t>(decal.id));
    }

private:
    DecalLibrary::Decal decal;
};

/// One group of decals, shown by its first picture.
class DecalGridItem final : public DummyGridItem {
public:
    explicit DecalGridItem(DecalLibrary::Group group) : group(std::move(group)) {}

    // Index 0 takes the decal off, so index 1 stands for the group: of five decals the second is
    // shown, of a single one the first. The group must hold at least one.
    Sprite sprite() override { return DecalGridItemChild(group.decals[group.decals.size() > 1 ? 1 : 0]).sprite(); }
    [[nodiscard]] bool IsSticker() const override { return true; }

private:
    Entries MakeEntries() override {
        Entries items;
        for (const DecalLibrary::Decal& decal : group.decals)
            items.push_back(std::make_unique<DecalGridItemChild>(decal));
        return items;
    }

    DecalLibrary::Group group;
};

}  // namespace

void DecalGroupList::OnCreate() {
    for (const DecalLibrary::Group& group : DecalLibrary::Groups()) {
        SceneObject::Create(group.name, &Object()).Add<DecalGridItem>(group);
    }
}

}  // namespace kv
