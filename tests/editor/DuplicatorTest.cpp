/*
 * Checks where a copy of the selected brick goes, what it takes along and when copying is refused.
 * Copy leaves the new brick selected, so calling it again copies the copy.
 */
#include "editor/Duplicator.h"

#include <gtest/gtest.h>

#include "model/GameManager.h"
#include "model/PieceNetworkObject.h"
#include "support/Editing.h"
#include "support/Near.h"

namespace kv {
namespace {

class DuplicatorTest : public testing::Test, protected Editing {
protected:
    Vec3 Copy() {
        Command(KeyCode::D);
        return GameManager::SelectedPiece()->position();
    }
};

TEST_F(DuplicatorTest, OffsetsAreWholeStudsAndPlates) {
    // The cases pin down more than nearest rounding: sideways, -1.25 goes out to -2 while 0.05
    // stays as it is, and upwards 0.5 grows to 0.65 while 0.4 is kept.
    const std::pair<Vec3, Vec3> cases[] = {{{0, 1.2f, 0}, {0, 1.2f, 0}},   {{0, 1.45f, 0}, {0, 1.45f, 0}},
                                           {{0, 0.5f, 0}, {0, 0.65f, 0}},  {{2.04f, 0, -1.25f}, {2, 0, -2}},
                                           {{0.05f, 0, 0}, {0.05f, 0, 0}}, {{0, 0.4f, 0}, {0, 0.4f, 0}}};
    for (const auto& [offset, rounded] : cases) EXPECT_TRUE(Near(Duplicator::RoundVel(offset), rounded));
}

TEST_F(DuplicatorTest, CopyingTheCopyGoesOnInTheSameDirection) {
    const Vec3 start{15.5f, kRestingBrick, 17.5f};
    Spawn(start + kUp * 1.45f, "Bricks/Brick 2x1.45x2");
    // Spawned last, so that this is the selected brick when the copying starts.
    Spawn(start);
    EXPECT_TRUE(Near(Copy(), start + kBack * 2.0f)) << "its top is taken";
    EXPECT_TRUE(Near(Copy(), start + kBack * 4.0f)) << "this top is free, but the row goes on";
}

TEST_F(DuplicatorTest, AModelIsCopiedWholeAndTheSameBrickOfItSelected) {
    Spawn({15.5f, 5, 15.5f});
    PieceObject& top = Spawn({15.5f, 6.45f, 15.5f}, "Bricks/Brick 2x1.45x2");
    ASSERT_TRUE(Connect(top));
    Copy();
    const PieceObject& copy = *GameManager::SelectedPiece();
    EXPECT_EQ(copy.name(), top.name());
    // The copy must belong to a model of its own, not join the one it came from.
    ASSERT_TRUE(copy.parent() != nullptr && copy.parent() != top.parent());
    EXPECT_EQ(copy.parent()->pieceList().size(), 2u);
}

TEST_F(DuplicatorTest, RefusesWhatIsFixedOrBehindTheCamera) {
    ASSERT_TRUE(Connect(Spawn({15.5f, kRestingBrick, 15.5f})));
    EXPECT_FALSE(Duplicator::Duplicate());

    ViewFrom(0, 60, 10);
    // The camera stands 10 back from the point it looks at and the brick 18 back along the same
    // line, so it is 8 behind the camera.
    Spawn(Vec3(15.5f, kStudTips, 15.5f) - Euler(60, 0, 0) * kForward * 18.0f);
    EXPECT_FALSE(Duplicator::Duplicate());
}

}  // namespace
}  // namespace kv
