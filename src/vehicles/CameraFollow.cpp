/*
 * Eases the camera after a model, in a chase view or a top view. SetFollow and SwapCamera both end
 * in ApplyOffset, which settles view, aim, distance and lens for Update to use each frame;
 * SetTopview alone only records the wish, which a running view takes up at the next of those
 * calls.
 */
#include "vehicles/CameraFollow.h"

#include "model/PieceNetworkObject.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Published.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Properties.h"
#include "platform/scene/Fields.h"
#include "vehicles/WheelVehicle.h"

namespace kv {
namespace {

constexpr float kTopSteepness = 1.6f;
constexpr float kTopLead = 4;  ///< How far ahead of the front tyres the top view aims.
constexpr float kChaseBold = 0.2f;
constexpr float kLensSpeed = 55;  ///< Degrees a second.

ProcessState<bool> wantsTopview;

// Height counts twice, in the diagonal and by itself: a box of 4 by 2 by 4 has a diagonal of 6,
// which gives 0.7 + 3.24 + 0.6 = 4.54.
float ChaseDistance(Vec3 size) {
    return 0.7f + 0.54f * Length(size) + 0.3f * size.y;
}

}  // namespace

CameraFollow* CameraFollow::current() {
    return Published<CameraFollow>::Get();
}

bool CameraFollow::topview() {
    return *wantsTopview;
}

void CameraFollow::SetTopview(bool value) {
    *wantsTopview = value;
}

void CameraFollow::Describe(Fields& fields) {
    fields("topdown", topdown);
    fields("smoothTime", smoothTime);
    fields("dampingRotation", dampingRotation);
    fields("downMultiply", downMultiply);
    fields("chaseLens", chaseLens);
    fields("topLens", topLens);
}

void CameraFollow::OnCreate() {
    Published<CameraFollow>::Set(*this);
    SetEnabled(false);
    camera = Object().Get<Camera>();
    if (camera) ownLens = camera->fieldOfView;
}

PieceNetworkObject* CameraFollow::follow() const {
    return followed;
}

void CameraFollow::SetFollow(PieceNetworkObject* model) {
    followed = model;
    SetEnabled(model != nullptr);
    ApplyOffset();
}

void CameraFollow::SwapCamera() {
    SetTopview(!topview());
    ApplyOffset();
}

void CameraFollow::ApplyOffset() {
    const auto* car = followed ? followed->Object().Get<WheelVehicle>() : nullptr;
    // Only a model with a WheelVehicle can be seen from the top; others are chased whatever the
    // player wants.
    fromTop = topview() && car != nullptr;
    // Two lens routines at once would pull the field of view towards different targets, so the old
    // one stops first.
    StopRoutine(lensChange);
    lensChange = StartRoutine(ChangeLens(!followed ? ownLens : fromTop ? topLens : chaseLens));
    if (!followed) return;

    const Vec3 size = followed->worldBounds().Size();
    localAim = fromTop && car != nullptr ? car->CalcLocalHead(kTopLead) : kZero;
    offset = fromTop ? Length(size) + topdown : ChaseDistance(size);
    ShaderGlobals().SetFloat("_Bold", fromTop ? 0 : kChaseBold);
}

Routine CameraFollow::ChangeLens(float fieldOfView) {
    while (camera && camera->fieldOfView != fieldOfView) {
        camera->fieldOfView = MoveTowards(camera->fieldOfView, fieldOfView, kLensSpeed * Time::Delta());
        co_await NextFrame();
    }
}

void CameraFollow::Update() {
    // The model can vanish while it is followed. This disables the component and sends the lens
    // back to its own field of view.
    if (!followed) return SetFollow(nullptr);
    if (Time::Delta() == 0) return;
    const Vec3 aim = followed->Object().TransformPoint(localAim);
    const Vec3 forward = followed->Object().Forward();
    // The model's own pitch is replaced, so the view does not tip with it on a slope. For a level
    // model, 1 looks down at 45 degrees and the top view's 1.6 at about 58.
    const Vec3 look = Normalized(Vec3(forward.x, fromTop ? -kTopSteepness : -downMultiply, forward.z));
    const Vec3 position = Object().Position();
    // The rotation turns towards the aim from where the camera really is, not along `look`, so the
    // model stays in sight while the position lags behind.
    Object().SetPose(SmoothDamp(position, aim - look * offset, velocity, smoothTime, Time::Delta()),
                     Lerp(Object().Rotation(), LookRotation(aim - position), Time::Delta() * dampingRotation));
}

}  // namespace kv
