#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/iVector2.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Component.h"

namespace kv {

class MainCameraController;

/// What a stroke of the terrain brush does to the cells under it.
enum class BrushAction { Default, Raise, Lower, Flatten, Coloring, Knob1, Knob2, KnobM, Knob0 };

/// The terrain brush, on the build camera: it outlines a square of cells and turns a drag into terrain edits. It is on
/// while the component is enabled. Fields: "lineMaterial", "lineWidth".
class GridOverlay final : public Component {
public:
    [[nodiscard]] static GridOverlay* Instance();

    /// While the brush is on, bricks cannot be picked.
    [[nodiscard]] static bool Active();
    static void SetActive(bool active);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void AfterUpdate() override;

    int size = 3;  ///< Cells across: 1, 3, 5 or 7.
    BrushAction actionState = BrushAction::Default;
    int lastPanel = 0;  ///< The palette panel whose sampler gives the colour to paint with.

private:
    struct Stroke {
        float pressedY;                   ///< The height first touched.
        std::optional<Vec2> lastPerform;  ///< Where the pointer was at the last edit, in pixels.
    };

    [[nodiscard]] bool IsPointerOnInterface(const MainCameraController& camera);
    /// On the top of the tile under the pointer; off any, at the height of the running stroke.
    [[nodiscard]] std::optional<Vec3> PointedGround() const;
    /// False when the square lies outside the grid.
    bool Outline(Vec3 point);
    void ContinueStroke(Vec3 point);
    void Dab(iVector2 cell) const;

    std::shared_ptr<Material> lineMaterial;
    float lineWidth = 2;  ///< Pixels.

    std::optional<Stroke> stroke;
    bool pressedOnInterface = false;
    std::vector<ColoredLine> lines;  ///< This frame's outline.
};

}  // namespace kv
