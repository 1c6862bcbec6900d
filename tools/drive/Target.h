#pragma once

#include "drive/Arguments.h"
#include "platform/math/Vector.h"

namespace kv::drive {

/// A place on the screen, in pixels: `X Y`, `world X Y Z`, or the quoted name or caption of a visible control, which
/// may also be `$NAME`, a name that was remembered.
[[nodiscard]] Vec2 ReadTarget(Arguments& words);

/// Names the visible controls, for the message about a missing one.
[[nodiscard]] std::string ListControls();

}  // namespace kv::drive
