/*
 * Offers the colours of the object pool as palette entries and shows which one is in use. A click
 * on a colour pushes a Replay action instead of setting the sampler directly, and an entry counts
 * as chosen when its id equals that of the panel's ColorSampler2D. DetailColorGridItem can also
 * have a button, which switches the strip between this category and its home.
 */
#include "ui/palette/ColorItems.h"

#include <algorithm>

#include "history/actions/LookActions.h"
#include "model/ObjectPool.h"
#include "model/SceneType.h"
#include "platform/scene/Fields.h"
#include "ui/palette/TopCanvas.h"
#include "ui/palette/TopPanel.h"

namespace kv {
namespace {

constexpr Color kGlassTint{1, 1, 1, 0.3f};

class ColorGridItem final : public IGridItem {
public:
    ColorGridItem(int id, Sprite icon, Color tint) : id(id), icon(std::move(icon)), tint(tint) {}

    Sprite sprite() override { return icon; }
    [[nodiscard]] Color color() const override { return tint; }
    [[nodiscard]] std::string Name() const override { return "Colour " + std::to_string(id); }
    [[nodiscard]] bool IsChosen(const TopPanel& parent) const override { return parent.colorSampler->ColorId() == id; }

    void OnItemClicked(TopPanel& parent) override {
        Replay::SetColorAction::Push(id, TopCanvas::Instance()->SetLastPanel(parent));
    }

private:
    int id;
    Sprite icon;
    Color tint;
};

}  // namespace

void ColorSampler2D::SetColor(int id) {
    colorId = id;
    auto* image = Object().Get<UiImage>();
    // The id is stored in any case; the tint needs an image on the same object and a legacy scene.
    if (image && CurrentSceneType() == SceneType::Legacy)
        image->color = ObjectPool::Current()->GetColorInfo(id).GetColorForUI();
}

void DetailColorGridItem::Describe(Fields& fields) {
    DummyGridItem::Describe(fields);
    fields("rounded", rounded);
    fields("glass", glass);
    fields("toColor", toColor);
    fields("toLib", toLib);
    fields("button", button);
    fields("loaibo", loaibo);
    fields.Action("ShowColor", [this] { ShowColor(); });
}

DummyGridItem::Entries DetailColorGridItem::MakeEntries() {
    Entries entries;
    for (const ColorInfo& info : ObjectPool::Current()->ColorInfos) {
        // Ids listed in loaibo are left out of the palette.
        if (std::ranges::count(loaibo, info.id) > 0) continue;
        const bool isGlass = info.id == ColorInfo::kGlass;
        // Glass has its own sprite and a fixed tint, white at 0.3 alpha, in place of the colour
        // from its info.
        entries.push_back(std::make_unique<ColorGridItem>(info.id, isGlass ? glass : rounded,
                                                          isGlass ? kGlassTint : info.GetColorForUI()));
    }
    return entries;
}

void DetailColorGridItem::ShowColor() {
    TopPanel& strip = TopCanvas::Instance()->Strip();
    // With a button and the strip away from home, this goes home; otherwise it opens the category,
    // as it does whenever there is no button.
    button && !strip.ShowsHome() ? strip.OnHomeClicked() : OnItemClicked(strip);
}

void DetailColorGridItem::Update() {
    // A change of the inventory also takes the strip home.
    if (button) button->sprite = TopCanvas::Instance()->Strip().ShowsHome() ? toColor : toLib;
}

}  // namespace kv
