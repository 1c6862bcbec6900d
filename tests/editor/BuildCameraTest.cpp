/*
 * Drives the build camera with simulated keys and wheel turns, then checks the pose it ends up in.
 * Each test starts from the constructor's view, pitched 55 degrees at a range of 20, and the
 * expected numbers follow from that. Range is measured to the camera's own target, so it shows
 * zoom apart from panning.
 */
#include <gtest/gtest.h>

#include "editor/MainCameraController.h"
#include "editor/OptionValues.h"
#include "model/BuildArea.h"
#include "model/InputLock.h"
#include "platform/input/Input.h"
#include "support/Editing.h"
#include "support/Near.h"

namespace kv {
namespace {

class BuildCameraTest : public testing::Test, protected Editing {
protected:
    BuildCameraTest() { ViewFrom(0, 55, 20); }

    [[nodiscard]] Vec3 Position() const { return camera.Object().Position(); }
    [[nodiscard]] float Pitch() const { return EulerAngles(camera.Object().Rotation()).x; }
    [[nodiscard]] float Range() const { return Distance(Position(), camera.Target()); }

    MainCameraController& camera = *MainCameraController::Instance();
};

TEST_F(BuildCameraTest, TurningCirclesTheTargetAndSpaceSwapsTheKeys) {
    const Vec3 target = camera.Target();
    Hold(KeyCode::Left, 1);
    EXPECT_TRUE(Near(camera.Object().Rotation(), Euler(55, 90, 0), 0.1f));
    // Going 20 units forward from the new position must lead back to the old target, which shows
    // that the camera circled it rather than turning on the spot.
    EXPECT_TRUE(Near(Position() + camera.Object().Forward() * 20.0f, target, 0.01f));

    Input::Push(KeyEvent{KeyCode::Space});
    // One second of Left turned the view by 90 degrees. With the setting at 0, D needs two seconds
    // to turn it back, so 0 still means 45 degrees a second and not a standstill.
    OptionValues::Current().rotateSpeed = 0;
    Hold(KeyCode::D, 2);
    EXPECT_TRUE(Near(camera.Object().Rotation(), Euler(55, 0, 0), 0.1f));
}

TEST_F(BuildCameraTest, TiltAndZoomStopAtTheirLimits) {
    Hold(KeyCode::Up, 2);
    EXPECT_NEAR(Pitch(), 80, 0.1f);
    Hold(KeyCode::Down, 2);
    EXPECT_NEAR(Pitch(), 28, 0.1f);
    Hold(KeyCode::E, 2);
    EXPECT_NEAR(Range(), 5, 0.1f);
    // Zooming out is held for longer because it starts from the near limit and has to cross the
    // whole span from 5 to 48.
    Hold(KeyCode::Q, 4);
    EXPECT_NEAR(Range(), 48, 0.1f);
}

TEST_F(BuildCameraTest, TheWheelZoomsBeforeAnyKeyWasTouched) {
    mouse.MoveTo({400, 300});
    Input::Push(WheelEvent{{0, 1}});
    RunFrames(2);
    EXPECT_LT(Range(), 19);
}

TEST_F(BuildCameraTest, PanningStopsSteadilyAtEveryEdge) {
    const float height = Position().y;
    for (const KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D}) {
        Hold(key, 2.5);
        const Vec3 stopped = Position();
        // Pushing on against the edge for ten single frames must not make the camera creep or
        // jitter.
        for (int frame = 0; frame < 10; ++frame) {
            Hold(key, kFrame);
            EXPECT_TRUE(Near(Position(), stopped, 0.01f)) << KeyName(key);
        }
        // Clamping leaves a point inside the build area unchanged, so this holds only if the
        // target is within it.
        EXPECT_TRUE(Near(camera.Target(),
                         glm::clamp(camera.Target(), BuildArea::MinPosition(), BuildArea::MaxPosition()), 0.01f));
    }
    EXPECT_NEAR(Position().y, height, 0.01f);
    // D was the last key held, so the target must have ended up near the far side in x.
    EXPECT_GT(camera.Target().x, kSide - 2);
}

TEST_F(BuildCameraTest, FocusGlidesToTheSelectionWithInputLocked) {
    const PieceObject& brick = Spawn({20.5f, kRestingBrick, 18.5f});
    Hold(KeyCode::F, 0.2);
    EXPECT_TRUE(InputLock::IsLocked());
    RunFor(0.4);
    EXPECT_TRUE(camera.IsVisible(brick.position(), 0.4f, 0.6f));
    EXPECT_LT(Distance(Position(), brick.position()), 8);
    EXPECT_NEAR(Pitch(), 55, 0.5f);
}

TEST_F(BuildCameraTest, ABrickThatTouchesTheCameraIsHiddenUntilItIsClear) {
    const PieceObject& brick = Spawn(Position());
    RunFrames(1);
    EXPECT_EQ(brick.layer(), Layer::Unseen);
    Hold(KeyCode::Q, 0.5);
    EXPECT_EQ(brick.layer(), Layer::Brick);
}

}  // namespace
}  // namespace kv
