/*
 * Tiles the free cells of a height map and checks finished tilings. Cover takes each free cell as
 * an origin, lets FindLargestFit pick a template from the family of that cell's node, and fills
 * the cells beneath, so that a later origin there is passed over. FindFault runs the other way,
 * from a list of rooms back to the cells they fill. A room stores its template as an index into a
 * family, so the order of the templates in the loaded resource decides both which one is tried
 * first and what a stored room means.
 */
#include "world/TileSet.h"

#include <algorithm>

#include "platform/core/ProcessState.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"

namespace kv {
namespace {

constexpr int kBlockSide = 32;

// For variety, a family of many templates passes over one of them every other time. That makes its tiling depend on
// all that the process has tiled before, which a replay cannot repeat: the game's own families stay below this size.
constexpr std::size_t kLargeFamily = 13;
constexpr std::size_t kAlternatingTemplate = 5;
ProcessState<bool> passOver;

bool IsFree(const TMap& cell) {
    return cell.height != 0 && !cell.connected && !cell.fill;
}

// Only the far corner is checked against the map, so the origin must already lie on it. A template
// 4 cells wide at x 30 ends at x 33, and as 33 / 32 is 1 while 30 / 32 is 0, it is refused for
// crossing into the next block.
bool IsInside(const HeightMap& map, iVector2 origin, iVector2 size) {
    const iVector2 last{origin.x + size.x - 1, origin.y + size.y - 1};
    if (!map.Contains(last)) return false;
    if (last.x / kBlockSide != origin.x / kBlockSide || last.y / kBlockSide != origin.y / kBlockSide) return false;
    const TMap& first = map[origin];
    for (int y = last.y; y >= origin.y; --y) {
        for (int x = last.x; x >= origin.x; --x) {
            const TMap& cell = map[{x, y}];
            if (!IsFree(cell) || cell.node != first.node || cell.color != first.color || cell.height != first.height) {
                return false;
            }
        }
    }
    return true;
}

// Tries the family from its last template down, so the templates must be sorted from small to
// large. Index 0 is returned untested: the family needs at least that one, and it has to fit on
// any single free cell.
std::uint8_t FindLargestFit(const TileSet::Family& family, const HeightMap& map, iVector2 origin) {
    for (std::size_t index = family.size() - 1; index > 0; --index) {
        // The flag flips only when the search gets down to this index, so an origin where a later
        // template already fitted does not use up a turn.
        if (family.size() >= kLargeFamily && index == kAlternatingTemplate) {
            *passOver = !*passOver;
            if (*passOver) continue;
        }
        if (IsInside(map, origin, family[index].size)) return static_cast<std::uint8_t>(index);
    }
    return 0;
}

}  // namespace

void TilePrefab::Describe(Fields& fields) {
    fields.Required("template", source);
    fields("x", size.x);
    fields("y", size.y);
}

const TileSet& TileSet::Get() {
    const auto tiles = Resources::Load<TileSet>("Terrain/Tiles");
    KV_ASSERT(tiles != nullptr);
    return *tiles;
}

std::shared_ptr<TileSet> TileSet::Decode(const Resource& resource) {
    return DecodeDescribed<TileSet>(resource);
}

void TileSet::Describe(Fields& fields) {
    fields.Required("roomPrefabs", roomPrefabs);
    fields.Required("terrain1", terrain1);
    fields.Required("terrain2", terrain2);
    fields.Required("terrainM", terrainM);
}

const TileSet::Family& TileSet::GetRoomPrefabs(std::uint8_t node) const {
    // Every other node value shares the last family, so the lookup has an answer for any byte in a
    // record.
    switch (node) {
        case Terrain::Knob0: return roomPrefabs;
        case Terrain::Knob1: return terrain1;
        case Terrain::Knob2: return terrain2;
        default: return terrainM;
    }
}

const TilePrefab* TileSet::GetRoomPrefab(const Terrain::Room& room) const {
    const Family& family = GetRoomPrefabs(room.node);
    return room.id < family.size() ? &family[room.id] : nullptr;
}

std::vector<Terrain::Room> TileSet::Cover(HeightMap& map) const {
    std::vector<Terrain::Room> rooms;
    ForEachCell(map.Offset(), map.Size(), [&](iVector2 origin) {
        const TMap cell = map[origin];
        if (!IsFree(cell)) return;
        const Family& family = GetRoomPrefabs(cell.node);
        const std::uint8_t id = FindLargestFit(family, map, origin);
        rooms.push_back({id, cell.height, cell.color, cell.node, static_cast<std::int16_t>(origin.x),
                         static_cast<std::int16_t>(origin.y)});
        ForEachCell(origin, family[id].size, [&](iVector2 covered) { map[covered].fill = true; });
    });
    return rooms;
}

const char* TileSet::FindFault(const Terrain::RoomList& list) const {
    // The counts are checked before a map is made from them. A side of 512 passes, 513 does not.
    if (std::min(list.xCount, list.yCount) < 1 || std::max(list.xCount, list.yCount) > kMaxGridSide) {
        return "the grid has an impossible size";
    }
    HeightMap map({0, 0}, {list.xCount, list.yCount});
    for (const Terrain::Room& room : list.rooms) {
        const TilePrefab* prefab = GetRoomPrefab(room);
        if (prefab == nullptr) return "a tile has an unknown template";
        if (room.height == 0) return "a tile has no height";
        const iVector2 origin{room.gX, room.gY};
        // With both corners of the rectangle on the map, so is every cell between them, which the
        // writes below rely on.
        if (!map.Contains(origin) || !map.Contains({origin.x + prefab->size.x - 1, origin.y + prefab->size.y - 1})) {
            return "a tile lies outside the grid";
        }
        bool overlaps = false;
        // The exchange hands back the old flag, so a cell that an earlier tile filled reports
        // true.
        ForEachCell(origin, prefab->size, [&](iVector2 cell) { overlaps |= std::exchange(map[cell].fill, true); });
        if (overlaps) return "two tiles overlap";
    }
    // Overlaps have been ruled out by now, so a filled cell has exactly one tile.
    return std::ranges::all_of(map, &TMap::fill) ? nullptr : "a cell has no tile";
}

}  // namespace kv
