/*
 * Turns a press on a button into a movement of the build camera that lasts until Release. The base
 * class handles press, release and hiding, and each button only says in Move which movement to
 * start.
 */
#include "ui/hud/CameraButtons.h"

#include "editor/MainCameraController.h"
#include "history/ActionManager.h"
#include "platform/gui/Placement.h"
#include "platform/scene/Fields.h"

namespace kv {

void CameraButton::OnPointerDown(PointerEvent&) {
    MainCameraController* camera = MainCameraController::Instance();
    if (camera == nullptr) return;
    if (ActionManager* actions = ActionManager::Instance()) actions->Player().LockReplayCamera();
    held = true;
    Move(*camera);
}

void CameraButton::Release() {
    MainCameraController* camera = MainCameraController::Instance();
    // A release and a hiding can both arrive for one press; clearing `held` here lets only the
    // first stop the camera.
    if (std::exchange(held, false) && camera) camera->Stop();
}

void RotateCameraButton2D::Describe(Fields& fields) {
    fields("IsUpDirection", isUpDirection);
    fields("Intensive", intensive);
}

void RotateCameraButton2D::Move(MainCameraController& camera) const {
    isUpDirection ? camera.RotateCameraUp(intensive) : camera.RotateCameraRight(intensive);
}

void ZoomButton2D::Describe(Fields& fields) {
    fields("ZoomValue", zoomValue);
}

void ZoomButton2D::Move(MainCameraController& camera) const {
    camera.Zoom(zoomValue);
}

void DPAD2D::Move(MainCameraController& camera) const {
    // Set at every press, as the pad's place on the screen may have changed.
    camera.dpadPivot = Placement::Of(Object()).ScreenRect().Center();
    camera.MoveBy2d();
}

}  // namespace kv
