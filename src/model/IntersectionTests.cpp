/*
 * Tests a point against the four side planes and the padded near plane. With padding 0.5, a point
 * 0.3 behind the near plane still passes.
 */
#include "model/IntersectionTests.h"

#include <algorithm>

namespace kv::IntersectionTests {

bool Contains(const std::array<Plane, 6>& frustum, Vec3 point, float nearPadding) {
    constexpr int kNear = 4;
    const auto inside = [&](const Plane& side) { return side.SignedDistance(point) >= 0; };
    return std::all_of(frustum.begin(), frustum.begin() + kNear, inside) &&
           frustum[kNear].SignedDistance(point) >= -nearPadding;
}

}  // namespace kv::IntersectionTests
