#include "world/GridOperations.h"

#include <algorithm>

#include "platform/physics/Physics.h"
#include "world/RoomObject.h"

namespace kv::Terrain {
namespace {

constexpr float kClearance = 0.01f;  ///< Keeps a test off what merely stands on the tile or beside it.
/// From a tile's top to the underside of the step below it, and kClearance more. Written out, as the sum of the two
/// would round to another float and move the edges between steps.
constexpr float kFlattenReach = 0.21f;

}  // namespace

std::uint8_t ConvertYposToHeight_FlattenOnly(float ypos) {
    return static_cast<std::uint8_t>(std::clamp(RoundToInt(std::floor((ypos + kFlattenReach) / kStep)), 0, 255));
}

HeightMap ExpandRoomList(const Rooms& tiles) {
    KV_ASSERT(!tiles.empty());
    iVector2 min = tiles.front()->firstGlobal();
    iVector2 end = min;
    for (const RoomObject* tile : tiles) {
        const iVector2 origin = tile->firstGlobal();
        min = {std::min(min.x, origin.x), std::min(min.y, origin.y)};
        end = {std::max(end.x, origin.x + tile->Size().x), std::max(end.y, origin.y + tile->Size().y)};
    }
    HeightMap map(min, {end.x - min.x, end.y - min.y});
    for (const RoomObject* tile : tiles) {
        const Room& raw = tile->raw();
        const TMap value{
            .height = raw.height, .color = raw.color, .node = raw.node, .connected = tile->parent() != nullptr};
        ForEachCell(tile->firstGlobal(), tile->Size(), [&](iVector2 cell) { map[cell] = value; });
    }
    return map;
}

void SetAffecteds(HeightMap& map, std::span<const iVector2> cells) {
    for (const iVector2 cell : cells) {
        if (map.Contains(cell)) map[cell].affected = true;
    }
}

Rooms RemoveConected(const Rooms& tiles) {
    Rooms loose = tiles;
    std::erase_if(loose, [](const RoomObject* tile) { return tile->parent() != nullptr; });
    return loose;
}

void CheckAffecteds(HeightMap& map, const std::function<int(std::uint8_t)>& mustFit) {
    ForEachCell(map.Offset(), map.Size(), [&](iVector2 at) {
        TMap& cell = map[at];
        const int height = cell.affected ? mustFit(cell.height) : 0;
        if (height <= 0) return;
        const float half = (kStep * static_cast<float>(height) + (CheckPlus(cell.node) ? kStudHeight : 0)) / 2;
        const Vec3 center(at.x, kBottom + half - kClearance, at.y);
        const Vec3 extents(0.5f - kClearance, half, 0.5f - kClearance);
        if (Physics::CheckBox(center, extents, kNoRotation, Mask::Resting)) cell.affected = false;
    });
}

}  // namespace kv::Terrain
