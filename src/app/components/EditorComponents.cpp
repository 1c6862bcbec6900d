#include "app/ComponentTables.h"
#include "editor/MyInputModule.h"
#include "editor/MyPhysicsRaycaster.h"
#include "platform/scene/ComponentTable.h"

namespace kv {

void RegisterEditorComponents() {
    ComponentTable::Add<MyInputModule>("MyInputModule");
    ComponentTable::Add<MyPhysicsRaycaster>("MyPhysicsRaycaster");
}

}  // namespace kv
