/*
 * Tests the timing, direction and camera of a replay. The fixture builds a short history in a wide
 * level, saves it to slot 1 and opens the replay of that slot, so every test begins before the
 * first step. Progress is read from the length of the undo list, which grows as steps are played.
 */
#include <gtest/gtest.h>

#include "history/Seams.h"
#include "history/actions/TerrainActions.h"
#include "model/UniqueIds.h"
#include "platform/core/Published.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "support/BuildScene.h"
#include "support/Near.h"

namespace kv {
namespace {

using State = ReplayPlayer::State;

/// The replay of two bricks in far corners, then a dab of the brush.
class ReplayPlayerTest : public testing::Test {
protected:
    ReplayPlayerTest() {
        BinaryLocalScene level = BuildScene::SmallLevel(96);
        level.scenename = "wide";
        BuildScene::PutLevel(level);
        game.Open("wide");
        BuildScene::Spawn(kFarCorner);
        BuildScene::Spawn({90.5f, BuildScene::kRestingBrick, 3.5f});
        Replay::TerrainAction::Push(std::make_unique<Replay::RaiseAction>(iVector2{5, 5}, 1));
        BuildScene::Save(1);
        game.OpenReplay(1);
    }

    static ReplayPlayer& Player() { return BuildScene::Actions().Player(); }
    static std::size_t Played() { return BuildScene::Actions().History().undo.size(); }
    static const Camera& Eye() { return Published<IBuildCamera>::Get()->GetCamera(); }

    /// In hundredths of a second.
    int TimeOfNextStep() {
        // Each frame lasts 0.01 seconds, so the number of frames is the time in hundredths. The
        // count stops at 200, which makes a replay that stands still fail a comparison instead of
        // hanging the test.
        int frames = 0;
        for (const std::size_t before = Played(); Played() == before && frames < 200; ++frames) game.RunFrames(1, 0.01);
        return frames;
    }

    static constexpr Vec3 kFarCorner{90.5f, BuildScene::kRestingBrick, 90.5f};
    BuildScene game;
};

TEST_F(ReplayPlayerTest, StepsTakeTheTimeOfTheirSpeedAndKind) {
    EXPECT_EQ(Player().GetState(), State::Ready);
    Player().Play();
    EXPECT_EQ(TimeOfNextStep(), 68);
    Player().AddSpeed(9);
    // This step is a brick like the one before, so 68 against 12 shows the speed alone. The next
    // one is the dab of the brush and has a time of its own.
    EXPECT_EQ(TimeOfNextStep(), 12);
    Player().AddSpeed(-9);
    EXPECT_EQ(TimeOfNextStep(), 28);
    game.RunFrames(1);
    EXPECT_EQ(Player().GetState(), State::PlayEnd);
    EXPECT_EQ(BuildScene::Actions().UndoCount(), 0);
}

TEST_F(ReplayPlayerTest, APauseKeepsTheDirectionAndRewindingPastTheStartLeaves) {
    Player().Play();
    TimeOfNextStep();
    game.RunFrames(2);
    ASSERT_TRUE(UniqueIds::Find(2)->Object().IsActive());
    // Play during playing turns the replay round. The second brick has to vanish within the call,
    // as no frame runs before the check.
    Player().Play();
    EXPECT_FALSE(UniqueIds::Find(2)->Object().IsActive());

    Player().SetState(State::Pause);
    game.RunFor(2);
    EXPECT_EQ(Played(), 1U);
    // Play after a pause goes on in the direction held before it, here backwards. Three seconds
    // are enough to undo the one step left and run past the start.
    Player().Play();
    EXPECT_EQ(Player().GetState(), State::Rewind);
    game.RunFor(3);
    EXPECT_EQ(Scene::Name(), "StartMenu");
}

TEST_F(ReplayPlayerTest, TheCameraFliesToEachEditUnlessThePlayerHoldsIt) {
    // Viewport coordinates run from 0 to 1 across the picture, so the unit rectangle holds what is
    // in view.
    const auto isInView = [] { return Rect{0, 0, 1, 1}.Contains(Vec2(Eye().WorldToViewport(kFarCorner))); };
    const Quat rotation = Eye().Object().Rotation();
    ASSERT_FALSE(isInView());
    Player().Play();
    TimeOfNextStep();
    EXPECT_TRUE(isInView());
    EXPECT_TRUE(Near(Eye().Object().Rotation(), rotation));

    const Vec3 held = Eye().Object().Position();
    // The step must still be played while the camera is held; only the flight to it is left out.
    Player().LockReplayCamera();
    TimeOfNextStep();
    EXPECT_EQ(Played(), 2U);
    EXPECT_TRUE(Near(Eye().Object().Position(), held));
}

}  // namespace
}  // namespace kv
