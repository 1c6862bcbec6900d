#pragma once

#include <vector>

#include "editor/IPalette.h"
#include "history/Seams.h"
#include "platform/gui/UiImage.h"

namespace kv {

class Camera;
class IGridItem;
class TopPanel;

/// The palette's canvas. Its categories are the entries under its first child.
///
/// Fields: "panels", the strip first; "cam", which draws the pictures of bricks; "btnMore" and "btnDone", which stand
/// in one place. Action: "OnMoreClicked".
class TopCanvas final : public Component, public IPalette, public IColorSamplers {
public:
    /// Null in a scene without a palette.
    [[nodiscard]] static TopCanvas* Instance();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

    [[nodiscard]] std::vector<IGridItem*> Data() const;
    [[nodiscard]] TopPanel& Strip() const;
    [[nodiscard]] Camera& Cam() const;
    /// Returns the panel's index.
    int SetLastPanel(const TopPanel& panel);
    void Refresh() const;

    [[nodiscard]] float yMinScreenSpace() const override;
    [[nodiscard]] int LastPanelId() const override { return lastPanelId; }
    [[nodiscard]] int SampledColor(int panelIndex) const override { return SamplerColor(panelIndex); }
    [[nodiscard]] ModelSlot HoveredModelSlot() override;
    [[nodiscard]] int SamplerColor(int panelIndex) const override;
    void SetSamplerColor(int panelIndex, int colorId) override;

private:
    /// Null for a number that names none.
    [[nodiscard]] TopPanel* PanelAt(int index) const;
    [[nodiscard]] IGridItem* GetHoveredGridItem() const;

    std::vector<Handle<TopPanel>> panels;
    Handle<Camera> cam;
    Handle<SceneObject> btnMore;
    Handle<SceneObject> btnDone;  ///< Shown instead while the terrain brush is on.
    int lastPanelId = 0;
};

}  // namespace kv
