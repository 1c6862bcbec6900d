/*
 * Holds the grid of tiles and decides which batch groups must be rebuilt. Both forms of NewGrid
 * size the grid through Init and then place tiles with CreateRoomObject, which also serves later
 * edits. Once StartBatching has made the groups, each placed tile marks its own group and those of
 * its neighbours dirty, and AfterUpdate runs the dirty ones. A manager builds its grid once, since
 * Init requires rooms to be empty.
 */
#include "world/TerrainManager.h"

#include <algorithm>

#include "model/BuildArea.h"
#include "platform/core/Log.h"
#include "platform/core/Published.h"
#include "platform/render/Material.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include "world/RoomObject.h"
#include "world/ShadowCamera.h"
#include "world/TileSet.h"

namespace kv {
namespace {

constexpr int kBatchSide = TerrainBatchGroup::BATCH_COUNT;
constexpr float kCeiling = 1000;  ///< Of the build area.
constexpr int kWideBrush = 7;
constexpr int kRebuiltAroundNarrowBrush = 5;

}  // namespace

void Terrain::GridInfo::Describe(Fields& fields) {
    fields("row", row);
    fields("col", col);
    fields("height", height);
}

TerrainManager* TerrainManager::Instance() {
    return Published<TerrainManager>::Get();
}

void TerrainManager::Describe(Fields& fields) {
    fields("mapInfo", mapInfo);
}

void TerrainManager::OnCreate() {
    Published<TerrainManager>::Set(*this);
    mats = {Resources::Load<Material>("Materials/Terrain"), Resources::Load<Material>("Materials/TerrainM")};
    studsMaterial = Resources::Load<Material>("Materials/TerrainStuds");
}

// The sky is not drawn behind "_Ground".
void TerrainManager::OnDestroy() {
    ShaderGlobals().SetVector("_Ground", Vec4(0));
}

void TerrainManager::Init(iVector2 gridSize) {
    KV_ASSERT(rooms.empty());
    size = gridSize;
    rooms.resize(static_cast<std::size_t>(size.x) * size.y);
    // Cells are centred on whole coordinates, so 64 of them span -0.5 to 63.5.
    BuildArea::Set({-0.5f, 0, -0.5f}, {size.x - 0.5f, kCeiling, size.y - 0.5f});
    ShaderGlobals().SetVector("_Ground", {-0.5f, -0.5f, size.x - 0.5f, size.y - 0.5f});
    if (ShadowCamera* shadows = ShadowCamera::Instance()) shadows->Init(size.x, size.y);
}

std::optional<Rooms> TerrainManager::NewGrid(const Terrain::RoomList& list) {
    // Checked before Init, which needs an empty grid: after a refusal the other NewGrid can still
    // be called.
    if (const char* fault = TileSet::Get().FindFault(list)) {
        Log::Error("unusable terrain: {}", fault);
        return std::nullopt;
    }
    Init({list.xCount, list.yCount});
    Rooms tiles;
    tiles.reserve(list.rooms.size());
    for (const Terrain::Room& room : list.rooms) tiles.push_back(&CreateRoomObject(room));
    return tiles;
}

void TerrainManager::NewGrid() {
    Init({mapInfo.row, mapInfo.col});
    HeightMap map({0, 0}, size, {.height = mapInfo.height});
    AutoGenerate(map);
}

RoomObject& TerrainManager::CreateRoomObject(const Terrain::Room& raw) {
    const TilePrefab* prefab = TileSet::Get().GetRoomPrefab(raw);
    KV_ASSERT(prefab != nullptr);
    RoomObject& tile = *prefab->source->Instantiate().Get<RoomObject>();
    tile.Place(*this, raw, prefab->size);
    ForEachCell(tile.firstGlobal(), tile.Size(), [&](iVector2 cell) {
        KV_ASSERT(Contains(cell));
        // The old tile may also have stood in cells outside the new footprint; those get nothing
        // here, and the caller has to cover them.
        if (RoomObject* old = rooms[IndexOf(cell)]) old->Destroy_Complete();
        rooms[IndexOf(cell)] = tile;
    });
    // While the grid is first built there are no groups to mark, and new groups start out dirty.
    if (!batches.empty()) MarkDirtyAround(tile);
    return tile;
}

void TerrainManager::AutoGenerate(HeightMap& map) {
    for (const Terrain::Room& room : TileSet::Get().Cover(map)) CreateRoomObject(room);
}

void TerrainManager::MarkGroupDirty(const RoomObject& tile) {
    if (tile.batchParent) MarkDirty(*tile.batchParent);
}

Terrain::RoomList TerrainManager::grid() {
    Terrain::RoomList list{size.x, size.y, {}};
    ForEachCell({0, 0}, size, [&](iVector2 cell) {
        RoomObject* tile = GetRoomAt(cell);
        KV_ASSERT(tile != nullptr);
        // A tile of several cells is listed once, at its first cell, and its index is its place in
        // the list.
        if (tile->firstGlobal() != cell) return;
        tile->SetIndexUnique(static_cast<int>(list.rooms.size()));
        list.rooms.push_back(tile->raw());
    });
    return list;
}

RoomObject* TerrainManager::GetRoomAt(iVector2 cell) const {
    return Contains(cell) ? rooms[IndexOf(cell)].Get() : nullptr;
}

Rooms TerrainManager::GetUniqueRooms(std::span<const iVector2> cells) const {
    Rooms tiles;
    for (const iVector2 cell : cells) {
        RoomObject* tile = GetRoomAt(cell);
        if (tile != nullptr && std::find(tiles.rbegin(), tiles.rend(), tile) == tiles.rend()) tiles.push_back(tile);
    }
    return tiles;
}

Rooms TerrainManager::GetUniqueRooms(iVector2 center, int brushSize) const {
    // A brush of 7 gives 7 x 7 cells, and any other width 5 x 5.
    return GetUniqueRooms(ConvertFrom(center, brushSize == kWideBrush ? kWideBrush : kRebuiltAroundNarrowBrush));
}

Rooms TerrainManager::GetRoomRect(iVector2 origin, iVector2 extent) const {
    return GetUniqueRooms(CellsOf(origin, extent));
}

std::vector<iVector2> TerrainManager::CellsOf(iVector2 origin, iVector2 extent) const {
    std::vector<iVector2> cells;
    // An origin of -2 with an extent of 5 gives cells 0 to 2.
    for (int x = std::max(origin.x, 0); x < std::min(origin.x + extent.x, size.x); ++x) {
        for (int y = std::max(origin.y, 0); y < std::min(origin.y + extent.y, size.y); ++y) cells.push_back({x, y});
    }
    return cells;
}

std::vector<iVector2> TerrainManager::ConvertFrom(iVector2 center, int brushSize) const {
    if (!Contains(center)) return {};
    // Width 5 reaches 2 cells either way; width 4 reaches 1 back and 2 forward.
    const int before = (brushSize - 1) / 2;
    return CellsOf({center.x - before, center.y - before}, {brushSize, brushSize});
}

void TerrainManager::StartBatching() {
    KV_ASSERT(batches.empty());
    // Rounded up: 70 cells make 101 / 32 = 3 groups, the last only 6 cells deep.
    yBatchCount = (size.y + kBatchSide - 1) / kBatchSide;
    for (int x = 0; x < size.x; x += kBatchSide) {
        for (int y = 0; y < size.y; y += kBatchSide) {
            batches.emplace_back(iVector2{x / kBatchSide, y / kBatchSide},
                                 iVector2{std::min(kBatchSide, size.x - x), std::min(kBatchSide, size.y - y)});
        }
    }
    anyDirty = true;
}

void TerrainManager::MarkDirty(iVector2 group) {
    // Matches the order in which StartBatching adds the groups: with 3 along y, group (1, 2) is at
    // 5.
    batches[group.x * yBatchCount + group.y].dirty = true;
    anyDirty = true;
}

// The neighbours' sides were trimmed to the height of what stood here before.
void TerrainManager::MarkDirtyAround(const RoomObject& tile) {
    // A new tile has no batch parent until a group runs, so its group is worked out from its
    // record.
    MarkDirty({tile.raw().gX / kBatchSide, tile.raw().gY / kBatchSide});
    for (const iVector2 side : RoomObject::kSides) {
        tile.ForEachCellBeside(side, [this](iVector2 cell) {
            if (const RoomObject* other = GetRoomAt(cell)) MarkGroupDirty(*other);
        });
    }
}

void TerrainManager::AfterUpdate() {
    // The flag spares a walk over the groups in frames without edits. Groups run in order, so an
    // unclaimed tile across a border goes to the first dirty one that meets it.
    if (!std::exchange(anyDirty, false)) return;
    for (TerrainBatchGroup& batch : batches) {
        if (batch.dirty) batch.Run(*this);
    }
}

}  // namespace kv
