/*
 * A row of touching bricks is pushed from one end, to check that the push passes along the row,
 * moves each brick once and leaves the one joined to the ground in place. The overlap that remains
 * must then be reported.
 */
#include <gtest/gtest.h>

#include "model/GroupFirstOnly.h"
#include "platform/physics/Collider.h"
#include "support/BuildScene.h"
#include "support/Near.h"

namespace kv::Replay {
namespace {

constexpr float kY = BuildScene::kRestingBrick;

// Bricks 4 long, end to end along x from 3.5, and a last one joined to the ground.
TEST(PushApart, CarriesEveryBrickInTheWayOnceAndNothingFixedToTheGround) {
    BuildScene game;
    PieceObject& first = BuildScene::Spawn({5.5f, kY, 5.5f});
    PieceObject& second = BuildScene::Spawn({9.5f, kY, 5.5f});
    PieceObject& third = BuildScene::Spawn({13.5f, kY, 5.5f});
    PieceObject& fixed = BuildScene::Spawn({17.5f, kY, 5.5f});
    ASSERT_TRUE(BuildScene::Connect(fixed));
    const Vec3 fixedAt = fixed.position();
    // Touching is no overlap: the first brick ends at x 7.5, where the second begins.
    EXPECT_FALSE(GroupFirstOnly::Overlap_GetPair({&first}));

    GroupFirstOnly group({&first});
    group.Push({0.5f, 0, 0});
    EXPECT_EQ(group.Members(), (Bricks{&first, &second, &third}));
    EXPECT_TRUE(Near(first.position(), {6, kY, 5.5f}));
    EXPECT_TRUE(Near(second.position(), {10, kY, 5.5f}));
    EXPECT_TRUE(Near(third.position(), {14, kY, 5.5f}));
    EXPECT_TRUE(Near(fixed.position(), fixedAt));
    for (const PieceObject* member : group.Members()) EXPECT_EQ(member->layer(), Layer::Brick);

    // The third brick now reaches x 16 while the fixed one still begins at 15.5.
    const std::optional<ColliderPair> pair = GroupFirstOnly::Overlap_GetPair(group.Members());
    ASSERT_TRUE(pair);
    EXPECT_EQ(&pair->other->Object().GetAbove<PieceObject>()->First(), &fixed.First());
}

}  // namespace
}  // namespace kv::Replay
