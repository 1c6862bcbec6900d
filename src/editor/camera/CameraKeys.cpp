/*
 * Turns held keys, input axes and the wheel into camera steps for one frame. Each source is read
 * first and the camera taken only for a step that is not zero, so an idle frame leaves a running
 * replay in charge of it.
 */
#include "editor/camera/CameraKeys.h"

#include "editor/Keymap.h"
#include "editor/MainCameraController.h"
#include "editor/Pointing.h"
#include "history/ActionManager.h"
#include "platform/input/Input.h"

namespace kv {
namespace {

using KeySet = Keymap::KeySet;

constexpr float kWheelIntensity = 1.5f;
constexpr float kWheelAxisPerNotch = 0.1f;
constexpr float kMostNotches = 3;  ///< In one frame.

/// The camera, which a replay now leaves to the player for a while.
MainCameraController& TakeCamera() {
    if (ActionManager* actions = ActionManager::Instance()) actions->Player().LockReplayCamera();
    return *MainCameraController::Instance();
}

Vec2 HeldDirection(const Keymap& keys, KeySet set) {
    return {keys.GetHorizontals(set), keys.GetVerticals(set)};
}

Vec2 PanDirection(const Keymap& keys, KeySet set) {
    // Held keys win over the axes, which are read only when the keys give no direction.
    if (const Vec2 held = HeldDirection(keys, set); SqrLength(held) > 0) return held;
    if (set == KeySet::Letters) return {Input::Axis("MoveHorizontal"), Input::Axis("MoveVertical")};
    return {Input::Axis("Horizontal"), Input::Axis("Vertical")};
}

float ZoomIntensity(const Keymap& keys) {
    if (const float held = keys.GetZoom(); held != 0) return held;
    // Over the palette, the wheel scrolls that.
    if (Pointing::IsOverPalette()) return 0;
    // An axis value of 0.2 is two notches and gives 3; anything from 0.3 up counts as three
    // notches and gives 4.5.
    return kWheelIntensity * Clamp(Input::Axis("Mouse ScrollWheel") / kWheelAxisPerNotch, -kMostNotches, kMostNotches);
}

}  // namespace

void MoveCameraByKeys(const Keymap& keys) {
    if (!MainCameraController::Instance()) return;
    const bool swapped = Input::IsHeld(keys.space);

    const Vec2 orbit = HeldDirection(keys, swapped ? KeySet::Letters : KeySet::Arrows);
    // No return here, unlike the steps below: a sideways turn can share its frame with a tilt, a
    // pan or a zoom.
    if (orbit.x != 0) TakeCamera().DoStepRotateRight(-orbit.x);
    if (orbit.y != 0) return TakeCamera().DoStepRotateUp(orbit.y);

    const Vec2 pan = PanDirection(keys, swapped ? KeySet::Arrows : KeySet::Letters);
    // Normalizing makes two keys at once, (1, 1), no stronger than one, and a half-pushed axis as
    // strong as a full one.
    if (SqrLength(pan) > 0) return TakeCamera().DoStepMove(Normalized(pan));

    if (const float zoom = ZoomIntensity(keys); zoom != 0) TakeCamera().DoStepZoom(zoom);
}

}  // namespace kv
