/*
 * Registers the one history component, ActionManager, under its class name.
 */
#include "app/ComponentTables.h"
#include "history/ActionManager.h"
#include "platform/scene/ComponentTable.h"

namespace kv {

void RegisterHistoryComponents() {
    ComponentTable::Add<ActionManager>("ActionManager");
}

}  // namespace kv
