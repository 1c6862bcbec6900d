#include "app/ComponentTables.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentTable.h"

namespace kv {

void RegisterPlatformComponents() {
    ComponentTable::Add<AudioSource>("AudioSource");
}

}  // namespace kv
