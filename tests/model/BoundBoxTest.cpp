#include <gtest/gtest.h>

#include <algorithm>

#include "model/BoundBox.h"
#include "support/BuildScene.h"

namespace kv {
namespace {

class BoundBoxTest : public testing::Test, protected BuildScene {};

// A wheel's round collider against the bricks on either side of it: rounding decides whether such neighbours touch,
// overlap by a hair or stand a hair apart, and every one of them must count as near.
TEST_F(BoundBoxTest, ARoundColliderFindsWhatStandsWithinTheOffsetOnEitherSide) {
    ASSERT_TRUE(Open());
    const PieceObject& wheel = Spawn({10, 5, 15}, "Wheels/Wheel 1x2x2");
    const Bounds bounds = wheel.boundsAABB();
    constexpr float kHalfBrick = 1;
    for (const float hair : {-1e-3f, -1e-5f, 0.0f, 1e-5f, 1e-3f, 0.02f}) {
        PieceObject& into = Spawn({bounds.Min().x - kHalfBrick + 1e-3f, 5, 15}, "Bricks/Brick 2x1.45x2");
        PieceObject& beside = Spawn({bounds.Max().x + kHalfBrick + hair, 5, 15}, "Bricks/Brick 2x1.45x2");
        const Bricks near = PieceObject::OwnersOf(wheel.BoxList().FindLarger(Mask::Resting, 0.025f));
        EXPECT_EQ(std::ranges::count(near, &into), 1) << hair;
        EXPECT_EQ(std::ranges::count(near, &beside), 1) << hair;

        const Bricks far = PieceObject::OwnersOf(wheel.BoxList().FindLarger(Mask::Resting, 0.01f));
        EXPECT_EQ(std::ranges::count(far, &beside), hair <= 0.01f ? 1 : 0) << hair;
        into.Destroy_Complete();
        beside.Destroy_Complete();
    }
}

}  // namespace
}  // namespace kv
