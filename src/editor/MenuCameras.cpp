/*
 * Drives the menu cameras: one is lit once at its start, one glides between viewpoints, and one
 * circles a target each frame. A glide runs as a routine, and lockBusy turns further moves away
 * until it ends or the component is disabled.
 */
#include "editor/MenuCameras.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "world/IsolateCamera.h"

namespace kv {
namespace {

constexpr float kGlideSeconds = 2;

}  // namespace

void MainCameraRaceMenu::OnStart() {
    if (Camera* camera = Object().Get<Camera>()) IsolateCamera::ShaderCamera(*camera);
}

void CameraPoints::Describe(Fields& fields) {
    fields.Required("points", points);
    fields("current", current);
    fields.Action("MoveNext", [this] { MoveNext(); });
    fields.Action("MovePrev", [this] { MovePrev(); });
}

void CameraPoints::OnCreate() {
    // at() throws when `current` names no point, which includes an empty list.
    const SceneObject& point = *points.at(current);
    Object().SetPose(point.Position(), point.Rotation());
}

void CameraPoints::Move(int step) {
    if (std::exchange(lockBusy, true)) return;
    const int count = static_cast<int>(points.size());
    // Adding count keeps the remainder from going negative: with 4 points, a step of -1 from 0
    // gives 3. `current` already names the destination while the glide runs.
    const int last = std::exchange(current, (current + step + count) % count);
    StartRoutine(Glide(points[last], points[current]));
}

Routine CameraPoints::Glide(Handle<SceneObject> start, Handle<SceneObject> end) {
    for (float share = 0; share < 1;) {
        share += Time::Delta() / kGlideSeconds;
        Object().SetPose(Lerp(start->Position(), end->Position(), share),
                         Lerp(start->Rotation(), end->Rotation(), share));
        co_await NextFrame();
    }
    lockBusy = false;
}

void CameraRotator::Describe(Fields& fields) {
    fields("target", target);
    fields("speed", speed);
    fields("pause", pause);
}

void CameraRotator::Update() {
    if (!pause && target) Object().RotateAround(target->Position(), kUp, speed * Time::Delta());
}

}  // namespace kv
