/*
 * Moves the build camera in single-frame steps, started by held HUD buttons through StepMotion or
 * by direct calls to the DoStep methods. A step is scaled by frame time and the player's option,
 * then limited by the build area, the pitch band or the zoom range, and tested against tiles with
 * a sphere. Pans and zooms raise updateTarget, on which Update looks for a new target in the
 * middle of the view; orbits turn around the target they have. The target and the position given
 * to SetPosition sit in process-wide state, from which OnCreate restores the pose.
 */
#include "editor/MainCameraController.h"

#include <algorithm>

#include "editor/InputManager.h"
#include "editor/OptionValues.h"
#include "history/ActionManager.h"
#include "model/BuildArea.h"
#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "platform/core/Assert.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Fields.h"
#include "world/IsolateCamera.h"

namespace kv {
namespace {

constexpr float kClimbShare = 0.4f;         ///< Of the pan speed, when terrain is in the way.
constexpr float kNearestAtEdge = 3;         ///< Distance to the target below which the camera stops at the edge.
constexpr float kNearestReplayTarget = 25;  ///< A replay's target is never pulled in closer than this.
constexpr float kReplayTargetPerSize = 4;

struct StoredPose {
    Vec3 position = kZero;
    Vec3 target = kZero;
};
ProcessState<StoredPose> stored;

/// How far this frame goes at an authored speed and the player's option, whose default leaves the speed as it is.
float FrameStep(float speed, float option) {
    return Time::Delta() * speed * (option + OptionValues::kDefault);
}

/// Panning is faster when the ground is far away.
float PanFactor(float distance, float most) {
    constexpr float kUsualDistance = 35;
    constexpr float kUsualFactor = 0.9f;
    constexpr float kDistancePerFactor = 40;
    constexpr float kLeast = 0.95f;
    // At 35 units the formula gives 0.9, which the floor lifts to 0.95. At 75 it gives 1.9, and
    // with `most` at 2 the cap holds from 79 on.
    return Clamp((distance - kUsualDistance) / kDistancePerFactor + kUsualFactor, kLeast, most);
}

bool TouchesTile(Vec3 center, float radius) {
    // Pieces without isRoom do not count, so they never block the camera.
    return std::ranges::any_of(PieceObject::OwnersOf(Physics::OverlapSphere(center, radius, Mask::Resting)),
                               &PieceObject::isRoom);
}

}  // namespace

MainCameraController* MainCameraController::Instance() {
    return Published<MainCameraController>::Get();
}

void MainCameraController::Describe(Fields& fields) {
    fields("MoveSpeed", MoveSpeed);
    fields("MoveSpeedMax", MoveSpeedMax);
    fields("RotateSpeed", RotateSpeed);
    fields("ZoomSpeed", ZoomSpeed);
    fields("TopDownMinMax", TopDownMinMax);
    fields("zoomMinMax", zoomMinMax);
    fields("triggerCenter", triggerCenter);
    fields("triggerRadius", triggerRadius);
    fields("moveCurve", moveCurve);
    fields("skyMats", skyMats);
}

void MainCameraController::OnCreate() {
    camera = Object().Get<Camera>();
    KV_ASSERT(camera != nullptr);
    Published<MainCameraController>::Set(*this);
    Published<IBuildCamera>::Set(*this);
    BuildSceneSignals::Get().beforeEdit.Connect(*this, [this] { nearBricks.Restore(); });
    LoadPosition();
}

void MainCameraController::Update() {
    if (CurrentSceneType() != SceneType::IsRacing) {
        StepMotion();
        // Comes after StepMotion, so the target follows this frame's move. The flag starts as
        // true, which gives the first such frame a target from the view as well.
        if (std::exchange(updateTarget, false)) SetTarget(CenterSeenFrom(Object().Position()));
        nearBricks.HideWithin(Object().TransformPoint(triggerCenter), triggerRadius);
    }
    IsolateCamera::ShaderCamera(*camera);
}

Vec3 MainCameraController::Target() const {
    return stored->target;
}

void MainCameraController::SetTarget(Vec3 point) {
    stored->target = point;
}

void MainCameraController::SetPosition(Vec3 position, Vec3 target) {
    *stored = {position, target};
    LoadPosition();
}

void MainCameraController::LoadPosition() {
    // A position within one unit of the origin counts as unset, like the zero pose at the start,
    // and leaves the camera where it is. SetPosition passes through here too, so it stores such a
    // position without applying it.
    if (SqrLength(stored->position) <= 1) return;
    Object().SetPosition(stored->position);
    Object().LookAt(stored->target);
}

void MainCameraController::SetSkybox(std::uint8_t index) {
    skybox = index < skyMats.size() ? index : 0;
    // With no materials the index has already fallen back to 0, and the camera keeps its clear
    // mode.
    if (skyMats.empty()) return;
    camera->clear = ClearMode::Sky;
    camera->sky = skyMats[skybox];
}

void MainCameraController::StepMotion() {
    switch (motion.state) {
        case TransformState::None: return;
        // Normalizing leaves only the direction, so the pointer's distance from the pivot does not
        // change the speed.
        case TransformState::Move: return DoStepMove(Normalized(Input::MousePosition() - dpadPivot));
        case TransformState::RotateUp: return DoStepRotateUp(motion.intensity);
        case TransformState::RotateRight: return DoStepRotateRight(motion.intensity);
        case TransformState::Zoom: return DoStepZoom(motion.intensity);
    }
}

void MainCameraController::DoStepMove(Vec2 direction) {
    // Flattening forward before the two are mixed keeps a diagonal a diagonal however steeply the camera looks down.
    const Vec3 right = Object().Right();
    const Vec3 heading = Normalized(right * direction.x + Cross(right, kUp) * direction.y);
    const float step = FrameStep(MoveSpeed, OptionValues::Current().moveSpeed);
    const Vec3 move = LimitMove(heading * step);
    // A pan blocked by a tile turns into a climb of 0.4 of the unlimited step, so holding the
    // direction lifts the camera until the way is free.
    Object().Move(TouchesTerrain(move) ? kUp * step * kClimbShare : move);
    updateTarget = true;
}

Vec3 MainCameraController::LimitMove(Vec3 move) {
    const Vec3 target = Target();
    // The plain case: the shifted target stays over the build area, and only the ground distance
    // scales the move.
    if (IsOverBuildArea(target + move)) return move * PanFactor(centerRay.FirstDistance(), MoveSpeedMax);

    const Vec3 position = Object().Position();
    // The shifted target is outside, but the point seen from the new place may still be inside.
    // The move then passes if that point is nearer than the target is now, and becomes zero once
    // it is 3 units away or less.
    const Vec3 center = CenterSeenFrom(position + move);
    const float distance = Distance(position + move, center);
    if (distance < Distance(position, target) && IsOverBuildArea(center))
        return distance > kNearestAtEdge ? move : kZero;
    // Otherwise only the part that keeps the target in the box remains. With the target at x 9, a
    // move of 3 and the edge at 10, x moves by 1 while z keeps its share, so the camera slides
    // along the edge.
    return MathHelper::ZeroHeight(glm::clamp(target + move, BuildArea::MinPosition(), BuildArea::MaxPosition()) -
                                  target);
}

void MainCameraController::DoStepRotateUp(float intensity) {
    const float pitch = FloatHelper::Degree180(EulerAngles(Object().Rotation()).x);
    const float angle = intensity * FrameStep(RotateSpeed, OptionValues::Current().rotateSpeed);
    // A camera that a scene left outside the band may come back, but not go further.
    const float limited = Clamp(pitch + angle, std::min(pitch, TopDownMinMax.x), std::max(pitch, TopDownMinMax.y));
    // With the band 50 to 65, a pitch of 64 and an angle of 3 turn by 1. At a pitch of 70 the
    // upper limit becomes 70, so only a turn back has an effect.
    Orbit(Object().Right(), limited - pitch);
}

void MainCameraController::DoStepRotateRight(float intensity) {
    Orbit(kUp, intensity * FrameStep(RotateSpeed, OptionValues::Current().rotateSpeed));
}

void MainCameraController::Orbit(Vec3 axis, float degrees) {
    // Must come before the turn, which uses the target as its pivot.
    KeepTargetNearInReplay();
    const Vec3 position = Object().Position();
    const Quat rotation = Object().Rotation();
    Object().RotateAround(Target(), axis, degrees);
    // The turn is tried first and tested where it ends. RotateAround changes position and
    // rotation, so both are put back.
    if (TouchesTerrain(kZero)) Object().SetPose(position, rotation);
}

void MainCameraController::KeepTargetNearInReplay() {
    ActionManager* actions = ActionManager::Instance();
    if (!actions || GameManager::mode() != SaveLoadState::Mode::Replay) return;
    const float size = Length(actions->Player().NextBounds().value_or(Bounds()).Size());
    // A diagonal of 5 gives 20, raised to 25; one of 10 gives 40. A target beyond the reach is
    // replaced by the point that far straight ahead, which keeps the orbit small.
    const float reach = std::max(kNearestReplayTarget, kReplayTargetPerSize * size);
    if (Distance(Object().Position(), Target()) > reach) SetTarget(Object().Position() + Object().Forward() * reach);
}

void MainCameraController::DoStepZoom(float intensity) {
    const float distance = Distance(Object().Position(), Target());
    float step = intensity * FrameStep(ZoomSpeed, OptionValues::Current().zoomSpeed);
    if (step < 0) {
        // The room left outward is negative: at 28 of 30 it is -2, so a step of -5 becomes -2.
        // Beyond the limit it is 0, which stops the zoom without pulling the camera in.
        step = std::max(step, std::min(distance - zoomMinMax.y, 0.0f));
    } else if (!MayZoomThrough()) {
        // At 7 units with a minimum of 5, at most 2 remain. Closer than the minimum the step is 0,
        // not a push back.
        step = std::min(step, std::max(distance - zoomMinMax.x, 0.0f));
    }
    const Vec3 move = Object().Forward() * step;
    // A blocked zoom is dropped whole, unlike a pan, which climbs.
    if (TouchesTerrain(move)) return;
    Object().Move(move);
    updateTarget = true;
}

bool MainCameraController::MayZoomThrough() const {
    const std::optional<Vec3> behind = centerRay.PointBehind();
    // The point behind must itself be at least the minimum zoom distance away, or the normal near
    // limit applies.
    return Input::IsHeld(InputManager::kLeftControl) && behind &&
           Distance(Object().Position(), *behind) >= zoomMinMax.x;
}

Vec3 MainCameraController::CenterSeenFrom(Vec3 position) {
    return centerRay.Cast(*camera, position, zoomMinMax.y + 1);
}

bool MainCameraController::TouchesTerrain(Vec3 afterMove) const {
    return TouchesTile(Object().TransformPoint(triggerCenter) + afterMove, triggerRadius);
}

bool MainCameraController::OverlapTerrain(float radius) const {
    // The centre lies one radius ahead, so the sphere starts at the camera and reaches two radii
    // forward.
    return TouchesTile(Object().TransformPoint(kForward * radius), radius);
}

bool MainCameraController::IsVisible(Vec3 point, float min, float max) const {
    const Vec3 seen = camera->WorldToViewport(point);
    // Points behind the camera can also project into the viewport range, so a positive depth is
    // required.
    return seen.z > 0 && seen.x >= min && seen.x <= max && seen.y >= min && seen.y <= max;
}

}  // namespace kv
