#include "app/ComponentTables.h"
#include "platform/scene/ComponentTable.h"
#include "world/RoomObject.h"
#include "world/TerrainManager.h"
#include "world/WallEmpty.h"

namespace kv {

void RegisterWorldComponents() {
    // Names as templates write them.
    ComponentTable::Add<RoomObject>("RoomObject");
    ComponentTable::Add<TerrainManager>("TerrainManager");
    ComponentTable::Add<WallEmpty>("WallEmpty");
}

}  // namespace kv
