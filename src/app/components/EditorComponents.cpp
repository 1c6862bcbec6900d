#include "app/ComponentTables.h"
#include "platform/scene/ComponentTable.h"

namespace kv {

void RegisterEditorComponents() {
    // Names as templates write them.
}

}  // namespace kv
