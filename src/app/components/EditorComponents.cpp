#include "app/ComponentTables.h"
#include "editor/MenuCameras.h"
#include "editor/MyInputModule.h"
#include "editor/MyPhysicsRaycaster.h"
#include "platform/scene/ComponentTable.h"

namespace kv {

void RegisterEditorComponents() {
    ComponentTable::Add<MyInputModule>("MyInputModule");
    ComponentTable::Add<MyPhysicsRaycaster>("MyPhysicsRaycaster");
    ComponentTable::Add<MainCameraRaceMenu>("MainCameraRaceMenu");
    ComponentTable::Add<CameraPoints>("CameraPoints");
    ComponentTable::Add<CameraRotator>("CameraRotator");
}

}  // namespace kv
