/*
 * Applies one dab of the terrain brush, and takes it back by recreating the tiles it replaced.
 * Forwards gathers the tiles around the brush into a height map, lets the subclass change each
 * eligible cell through OnModify, and generates new tiles from the result. Subclasses differ only
 * in that change, in the clearance they ask for and in the extra value they save. A dab that
 * changes no cell restores the tiles and is not recorded.
 */
#include "history/actions/TerrainActions.h"

#include <algorithm>
#include <limits>

#include "history/SaveLoadGame.h"
#include "history/actions/Edits.h"
#include "model/ByteConvert.h"
#include "world/GridOperations.h"
#include "world/RoomObject.h"

namespace kv::Replay {
namespace {

constexpr int kWidestBrush = 7;
constexpr std::uint8_t kLowest = 1;  ///< A height of 0 would leave a hole.
constexpr std::uint8_t kHighest = std::numeric_limits<std::uint8_t>::max();

bool Change(std::uint8_t& field, int value) {
    // Stores the value and tells whether it differs from the old one. The value must fit in a
    // byte.
    return std::exchange(field, static_cast<std::uint8_t>(value)) != value;
}

void SetActive(const Rooms& tiles, bool active) {
    for (const RoomObject* tile : tiles) tile->Object().SetActive(active);
}

}  // namespace

bool TerrainAction::Push(std::unique_ptr<TerrainAction> action) {
    Edits::Begin();
    SaveLoadGame::SetDirty();
    if (!action->Forwards()) return false;
    Edits::Record(std::move(action));
    return true;
}

bool TerrainAction::Forwards() {
    TerrainManager& terrain = *TerrainManager::Instance();
    // Checked here as well because center and size may have been read from a file.
    if (!terrain.Contains(center) || size == 0 || size > kWidestBrush) return false;

    const Rooms around = terrain.GetUniqueRooms(center, size);
    HeightMap map = Terrain::ExpandRoomList(around);
    Terrain::SetAffecteds(map, terrain.ConvertFrom(center, size));
    const Rooms replaced = Terrain::RemoveConected(around);
    SetActive(replaced, false);
    Terrain::CheckAffecteds(map, [this](std::uint8_t height) { return OnCheckAffecteds(height); });

    // OnModify comes last since it writes to the cell: the tests before it keep cells outside the
    // brush, connected cells and holes untouched.
    for (TMap& cell : map) cell.hasChanged = cell.affected && !cell.connected && cell.height != 0 && OnModify(cell);
    if (std::ranges::none_of(map, &TMap::hasChanged)) {
        SetActive(replaced, true);
        return false;
    }
    // Emptied first, because a redo runs through here again and would otherwise add to the tiles
    // of the previous execution.
    oldRooms.clear();
    for (const RoomObject* tile : replaced) oldRooms.push_back(tile->raw());
    terrain.AutoGenerate(map);
    return true;
}

void TerrainAction::Backwards() {
    for (const Terrain::Room& room : oldRooms) TerrainManager::Instance()->CreateRoomObject(room);
}

std::optional<Bounds> TerrainAction::GetBounds() {
    const RoomObject* tile = TerrainManager::Instance()->GetRoomAt(center);
    if (tile == nullptr) return std::nullopt;
    return Bounds::FromSize(Vec3(center.x, tile->HeightMax() - Terrain::kStep, center.y), kOne);
}

void TerrainAction::WriteBody(ByteWriter& writer) const {
    writer(center.x, center.y, size);
}

void TerrainAction::ReadBody(ByteReader& reader) {
    reader(center.x, center.y, size);
}

void TerrainValueAction::WriteBody(ByteWriter& writer) const {
    TerrainAction::WriteBody(writer);
    writer(flatValue);
}

void TerrainValueAction::ReadBody(ByteReader& reader) {
    TerrainAction::ReadBody(reader);
    reader(flatValue);
}

bool RaiseAction::OnModify(TMap& cell) const {
    // The limit is tested first: at 255 the cell stays and counts as unchanged, where adding 1
    // would wrap to 0 and leave a hole.
    return cell.height < kHighest && Change(cell.height, cell.height + 1);
}

bool LowerAction::OnModify(TMap& cell) const {
    return cell.height > kLowest && Change(cell.height, cell.height - 1);
}

int FlattenAction::OnCheckAffecteds(std::uint8_t height) const {
    // With a target of 5, a cell of height 5 needs no test, one of 3 needs room up to 5, and one
    // of 8 asks for 9, the usual one step above itself.
    if (height == flatValue) return 0;
    return height < flatValue ? flatValue : height + 1;
}

bool FlattenAction::OnModify(TMap& cell) const {
    // A target of 0 is raised to 1, so flattening cannot cut a hole.
    return Change(cell.height, std::max(flatValue, kLowest));
}

bool ColoringAction::OnModify(TMap& cell) const {
    return Change(cell.color, flatValue);
}

bool KnobAction::OnModify(TMap& cell) const {
    return Change(cell.node, flatValue);
}

}  // namespace kv::Replay
