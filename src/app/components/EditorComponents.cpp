/*
 * Ties the editor's component classes to the names by which templates know them. Each string here
 * equals its class name, but the compiler checks only the class: a misspelt string still builds.
 */
#include "app/ComponentTables.h"
#include "editor/ConnectionPoint2D.h"
#include "editor/FloatingPanel2D.h"
#include "editor/GridOverlay.h"
#include "editor/InputManager.h"
#include "editor/LastPanel2D.h"
#include "editor/MainCameraController.h"
#include "editor/MenuCameras.h"
#include "editor/MyInputModule.h"
#include "editor/MyPhysicsRaycaster.h"
#include "editor/RotatePanel2D.h"
#include "editor/rotate/RotateGizmo.h"
#include "editor/rotate/RotatePiece2D.h"
#include "platform/scene/ComponentTable.h"

namespace kv {

void RegisterEditorComponents() {
    ComponentTable::Add<MyInputModule>("MyInputModule");
    ComponentTable::Add<MyPhysicsRaycaster>("MyPhysicsRaycaster");
    ComponentTable::Add<InputManager>("InputManager");
    ComponentTable::Add<MainCameraController>("MainCameraController");
    ComponentTable::Add<GridOverlay>("GridOverlay");
    ComponentTable::Add<LastPanel2D>("LastPanel2D");
    // Its Describe asks for the "marker" template, from which it makes one marker for each pin
    // connection on offer.
    ComponentTable::Add<FloatingPanel2D>("FloatingPanel2D");
    // FloatingPanel2D asks every marker it instantiates for this component, so the marker template
    // has to carry it.
    ComponentTable::Add<ConnectionPoint2D>("ConnectionPoint2D");
    ComponentTable::Add<RotatePanel2D>("RotatePanel2D");
    ComponentTable::Add<RotateGizmo>("RotateGizmo");
    ComponentTable::Add<RotatePiece2D>("RotatePiece2D");
    ComponentTable::Add<MainCameraRaceMenu>("MainCameraRaceMenu");
    ComponentTable::Add<CameraPoints>("CameraPoints");
    ComponentTable::Add<CameraRotator>("CameraRotator");
}

}  // namespace kv
