#pragma once

#include "platform/math/Geometry.h"

/// The world box that holds the build camera's target and, in x and z, every moved brick. The terrain sets it.
namespace kv::BuildArea {

[[nodiscard]] Vec3 MinPosition();
[[nodiscard]] Vec3 MaxPosition();
void Set(Vec3 minPosition, Vec3 maxPosition);

/// `move` with x and z corrected so that `box` ends inside the area.
[[nodiscard]] Vec3 MaxBoxCheck(const Bounds& box, Vec3 move);

}  // namespace kv::BuildArea
