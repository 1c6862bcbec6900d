/*
 * Registers the components first, then installs the dialogs.
 */
#include "app/StartUp.h"

#include "app/ComponentTables.h"
#include "ui/AlertYesNo.h"

namespace kv {

void StartUp() {
    RegisterComponents();
    InstallDialogs();
}

}  // namespace kv
