#pragma once

#include <array>

#include "platform/math/Geometry.h"

namespace kv::IntersectionTests {

/// The planes are left, right, bottom, top, near and far, facing into the view. The point may lie up to `nearPadding`
/// behind the near plane, and any way beyond the far one.
[[nodiscard]] bool Contains(const std::array<Plane, 6>& frustum, Vec3 point, float nearPadding);

}  // namespace kv::IntersectionTests
