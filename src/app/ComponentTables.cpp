/*
 * Fills the component table by calling the seven folder functions in turn, platform components
 * first.
 */
#include "app/ComponentTables.h"

namespace kv {

void RegisterComponents() {
    RegisterPlatformComponents();
    RegisterModelComponents();
    RegisterWorldComponents();
    RegisterHistoryComponents();
    RegisterEditorComponents();
    RegisterVehicleComponents();
    RegisterUiComponents();
}

}  // namespace kv
