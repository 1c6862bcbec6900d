#pragma once

#include "platform/math/Vector.h"

/// The surface that the game draws on, in pixels from its bottom left.
namespace kv::Screen {

[[nodiscard]] int Width();
[[nodiscard]] int Height();
[[nodiscard]] Vec2 Size();

/// Called by whatever owns the surface.
void SetSize(int width, int height);

}  // namespace kv::Screen
