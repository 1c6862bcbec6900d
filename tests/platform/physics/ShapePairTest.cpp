#include <gtest/gtest.h>

#include "platform/math/Rotation.h"
#include "platform/physics/ShapePair.h"

namespace kv {
namespace {

Shape Box(Vec3 center, Vec3 euler, Vec3 halfSize) {
    return {center, glm::mat3_cast(Euler(euler)), halfSize};
}

// A car's corner that nears the upright edge of a tall rail meets it beside the car: a push at the top of the rail
// would overturn the car.
TEST(ShapePairs, AShapeMeetsTheEdgeOfATallOneBesideItself) {
    const Shape car = Box({0, 1, 0}, {-2.4f, 8.4f, -4.8f}, {3, 1, 7});
    const Shape rail = Box({8.2f, 59, 7.6f}, {0, 51.8f, 0}, {1.5f, 60, 3.4f});
    const ShapePair pair(car, rail);
    const std::optional<ShapePair::Axis> axis = pair.Blocking({0.47f, 0, 0.29f}, 0.1f);
    ASSERT_TRUE(axis);
    const std::vector<ShapePair::Point> patch = pair.Patch(*axis);
    ASSERT_FALSE(patch.empty());
    for (const ShapePair::Point& point : patch) EXPECT_NEAR(point.position.y, 1, 2.5f);
}

}  // namespace
}  // namespace kv
