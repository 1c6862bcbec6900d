/*
 * Moves the build camera to a new pose over time, either to frame the selected brick or to reach a
 * given pose. Focus works out the end pose by moving the real camera there, puts it back within
 * the same call, and leaves the visible movement to Glide. MaxBoxCheck keeps the orbit target's
 * shift within the build area.
 */
#include <algorithm>

#include "editor/MainCameraController.h"
#include "model/BuildArea.h"
#include "model/GameManager.h"
#include "model/InputLock.h"
#include "model/PieceObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "world/IsolateCamera.h"

namespace kv {
namespace {

constexpr float kFocusSeconds = 0.5f;
constexpr float kFocusZoom = 1.4f;
constexpr float kShortestGlide = 1;  ///< Seconds.
constexpr float kLongestGlide = 4.5f;

}  // namespace

void MainCameraController::Focus() {
    const PieceObject* brick = GameManager::SelectedPiece();
    if (!brick) return;
    InputLock::Lock(kFocusSeconds);

    SceneObject& object = Object();
    const Vec3 startPosition = object.Position();
    const Quat startRotation = object.Rotation();
    const Vec3 framing = FramingPosition(brick->boundsAABB(), kFocusZoom, 0);
    const Vec3 wanted = MathHelper::ScreenPointOnPlaneY({framing, object.Forward()}, 0) - Target();
    const Vec3 allowed = MaxBoxCheck(wanted);
    SetTarget(Target() + allowed);

    // The camera tries the end pose out, since framing goes by what it sees from there.
    object.SetPosition(framing);
    object.LookAt(Target());
    // A shift cut by more than one unit turns the camera noticeably from the direction it was
    // framed in, so the framing is worked out again from the new rotation.
    if (SqrLength(wanted - allowed) > 1) {
        object.SetPosition(FramingPosition(brick->boundsAABB(), kFocusZoom, 0));
        object.LookAt(Target());
    }
    // The end pose is handed over while the camera still stands in it; the next line takes it
    // away.
    Routine glide = Glide(object.Position(), object.Rotation(), kFocusSeconds);
    object.SetPose(startPosition, startRotation);
    StartRoutine(std::move(glide));
}

void MainCameraController::SmoothMoveTo(Vec3 position, Quat rotation, float speed, bool lockInput) {
    // At speed 10, a move of 5 units would take 0.5 s and is stretched to 1; one of 100 units
    // would take 10 s and is cut to 4.5.
    const float seconds = Clamp(Distance(Object().Position(), position) / speed, kShortestGlide, kLongestGlide);
    if (lockInput) InputLock::Lock(seconds);
    StartRoutine(Glide(position, rotation, seconds));
}

void MainCameraController::MoveToFocus(PieceObject& brick, float zoom, float yFromCenter) {
    Object().SetPosition(FramingPosition(brick.worldBoundsGroup(), zoom, yFromCenter));
}

// IsolateSimple works by moving the camera, so the result is read off the object and the old
// position restored.
Vec3 MainCameraController::FramingPosition(const Bounds& bounds, float zoom, float yFromCenter) {
    const Vec3 before = Object().Position();
    IsolateCamera::IsolateSimple(*camera, bounds, zoom, yFromCenter);
    const Vec3 framing = Object().Position();
    Object().SetPosition(before);
    return framing;
}

Vec3 MainCameraController::MaxBoxCheck(Vec3 move) const {
    const Vec3 position = Object().Position();
    for (const int axis : {0, 2}) {
        const float min = BuildArea::MinPosition()[axis];
        const float max = BuildArea::MaxPosition()[axis];
        const float moved = position[axis] + move[axis];
        // While the camera itself would stay inside, the point held to the limits is midway
        // between it and the target. With max 20, camera 0, target 18 and move 15, that is 9, so
        // 11 of the 15 remain; a camera at 10 would end outside, so the target counts and 2
        // remain.
        const float from = moved >= min && moved <= max ? (position[axis] + Target()[axis]) / 2 : Target()[axis];
        const float cut = Clamp(from + move[axis], min, max) - from;
        // A point already outside would be pulled back by the cut. This keeps the result between
        // zero and the requested move, so it is never reversed or lengthened.
        move[axis] = Clamp(cut, std::min(move[axis], 0.0f), std::max(move[axis], 0.0f));
    }
    return move;
}

Routine MainCameraController::Glide(Vec3 position, Quat rotation, float seconds) {
    const Vec3 startPosition = Object().Position();
    const Quat startRotation = Object().Rotation();
    float time = Time::Delta();
    while (time < seconds) {
        const float eased = moveCurve.Evaluate(time / seconds);
        Object().SetPose(Lerp(startPosition, position, eased), Lerp(startRotation, rotation, eased));
        co_await NextFrame();
        time += Time::Delta();
    }
    // Lands exactly on the pose whatever the curve's last value was, and at once if the first
    // frame outlasts the glide.
    Object().SetPose(position, rotation);
    updateTarget = true;
}

}  // namespace kv
