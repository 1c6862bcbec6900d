/*
 * Turns a player's gestures into input events and the frames that they need. Carry leaves the
 * mouse button down, so Drop has to follow it.
 */
#include "support/Editing.h"

#include "editor/MainCameraController.h"
#include "model/InputLock.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace kv {

Vec2 Editing::OnScreen(Vec3 world) {
    return Vec2(MainCameraController::Instance()->GetCamera().WorldToScreen(world));
}

Vec3 Editing::TopOf(const PieceObject& brick) {
    const Bounds bounds = brick.boundsAABB();
    return bounds.center + kUp * bounds.extents.y;
}

void Editing::ViewFrom(float yaw, float pitch, float distance, Vec3 target) {
    // Steps back from the target against the direction of view: with yaw and pitch at 0 the camera
    // stands `distance` behind it along kForward.
    MainCameraController::Instance()->SetPosition(target - Euler(pitch, yaw, 0) * kForward * distance, target);
    RunFrames(1);
}

void Editing::Carry(const PieceObject& brick, Vec3 world) {
    constexpr int kFrames = 12;
    constexpr Vec2 kTug{0, 12};  // Starts the drag, however near its end is.
    mouse.Press(OnScreen(brick.position()));
    mouse.MoveTo(Input::MousePosition() + kTug);
    mouse.MoveTo(OnScreen(world), kFrames);
}

void Editing::Drop() {
    // Runs at least the frame of the release, then as many as the input lock lasts.
    mouse.Release();
    while (InputLock::IsLocked()) RunFrames(1);
}

void Editing::Type(KeyCode key) {
    constexpr double kLongerThanALock = 0.25;
    Hold(key, kFrame);
    RunFor(kLongerThanALock);
}

void Editing::Hold(KeyCode key, double seconds) {
    Input::Push(KeyEvent{key, true});
    RunFor(seconds);
    Input::Push(KeyEvent{key, false});
    RunFrames(1);
}

void Editing::Command(KeyCode key) {
    // Control goes down before the key and comes up after the wait in Type, so the key is pressed
    // and released while it is held.
    Input::Push(KeyEvent{KeyCode::LeftControl, true});
    Type(key);
    Input::Push(KeyEvent{KeyCode::LeftControl, false});
    RunFrames(1);
}

}  // namespace kv
