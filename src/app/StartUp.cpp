#include "app/StartUp.h"

#include "app/ComponentTables.h"

namespace kv {

void StartUp() {
    RegisterComponents();
}

}  // namespace kv
