#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace kv {

class Material;
struct ColoredLine;

/// What a stroke of the terrain brush does to the cells under it.
enum class BrushAction { Default, Raise, Lower, Flatten, Coloring, Knob1, Knob2, KnobM, Knob0 };

/// The terrain brush, on the build camera: it outlines a square of cells and turns a drag into terrain edits.
class GridOverlay final : public Component {
public:
    [[nodiscard]] static GridOverlay* Instance();

    /// While the brush is on, bricks cannot be picked.
    [[nodiscard]] static bool Active();
    static void SetActive(bool active);

    /// The height step whose tile top lies at or just below `y`.
    [[nodiscard]] static std::uint8_t ConvertYposToHeight_FlattenOnly(float y);

    void OnCreate() override;
    void AfterUpdate() override;

    int size = 3;  ///< Cells across: 1, 3, 5 or 7.
    BrushAction actionState = BrushAction::Default;
    int lastPanel = 0;    ///< The palette panel whose sampler gives the colour to paint with.
    bool overUI = false;  ///< A button of the HUD is moving the camera.
};

}  // namespace kv
