/*
 * Ties the world's component classes, among them the cameras and image effects, to their template
 * names. Every string equals its class name, so renaming a class here means deciding whether the
 * templates' name changes with it.
 */
#include "app/ComponentTables.h"
#include "platform/scene/ComponentTable.h"
#include "world/FrameEffects.h"
#include "world/OutlineCamera.h"
#include "world/RoomObject.h"
#include "world/ShadowCamera.h"
#include "world/TerrainManager.h"
#include "world/WallEmpty.h"

namespace kv {

void RegisterWorldComponents() {
    ComponentTable::Add<FinalRender>("FinalRender");
    ComponentTable::Add<FirstRender>("FirstRender");
    ComponentTable::Add<GhostCamera>("GhostCamera");
    ComponentTable::Add<OutlineCamera>("OutlineCamera");
    ComponentTable::Add<OutlineImageEffect>("OutlineImageEffect");
    ComponentTable::Add<RoomObject>("RoomObject");
    ComponentTable::Add<ShadowCamera>("ShadowCamera");
    ComponentTable::Add<TerrainManager>("TerrainManager");
    ComponentTable::Add<WallEmpty>("WallEmpty");
}

}  // namespace kv
