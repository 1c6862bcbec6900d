#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Geometry.h"

/// The canvases as a whole.
namespace kv::Gui {

struct VisibleControl {
    std::string name;     ///< Of its object.
    std::string caption;  ///< The first text on or under it.
    Rect rect;            ///< Pixels; the part that the masks leave.
};

/// The front canvas first, each in tree order. These need no display.
[[nodiscard]] std::vector<std::string> VisibleTexts();
[[nodiscard]] std::vector<VisibleControl> VisibleControls();
/// The front control of that name, or the caption of one; failing that, any visible rectangle of that name or text.
[[nodiscard]] std::optional<Rect> FindControl(std::string_view nameOrCaption);
/// The visible texts that run over their rectangle or off the screen.
[[nodiscard]] std::vector<std::string> ClippedTexts();

/// Draws every canvas over the frame. Called by the engine.
void Draw();

}  // namespace kv::Gui
