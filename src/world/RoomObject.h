#pragma once

#include <array>
#include <optional>

#include "model/PieceObject.h"
#include "world/Room.h"
#include "world/TMap.h"

namespace kv {

class TerrainManager;

/// A terrain tile: a brick that never moves and covers a rectangle of cells. Its template is modelled for height 1.
class RoomObject final : public PieceObject {
public:
    static constexpr std::array<iVector2, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

    /// Its place in the tile list as last saved. A tile is not in UniqueIds.
    [[nodiscard]] int IndexUnique() const override { return savedIndex; }
    void SetIndexUnique(int value) override { savedIndex = value; }
    [[nodiscard]] bool isRoom() const override { return true; }
    [[nodiscard]] int LayerDefault() const override { return Layer::Terrain; }
    /// Leaves its cells empty: whoever calls this covers them again.
    void Destroy_Complete() override;

    [[nodiscard]] const Terrain::Room& raw() const { return record; }
    /// The origin cell, the lowest of the footprint.
    [[nodiscard]] iVector2 firstGlobal() const { return {record.gX, record.gY}; }
    /// The footprint, in cells.
    [[nodiscard]] iVector2 Size() const { return size; }
    [[nodiscard]] float HeightMax() const { return record.height * Terrain::kStep; }
    /// Visits the cells just outside one of the kSides, in the grid or not.
    void ForEachCellBeside(iVector2 side, auto visit) const {
        const iVector2 start{record.gX + (side.x > 0 ? size.x : side.x), record.gY + (side.y > 0 ? size.y : side.y)};
        ForEachCell(start, {side.x != 0 ? 1 : size.x, side.y != 0 ? 1 : size.y}, visit);
    }

    /// The batch group that draws it; none while it draws itself.
    std::optional<iVector2> batchParent;

private:
    friend class TerrainManager;

    void Place(TerrainManager& owner, const Terrain::Room& raw, iVector2 footprint);
    void GrowToHeight();

    Handle<TerrainManager> terrain;
    Terrain::Room record;
    iVector2 size{1, 1};
    int savedIndex = 0;
};

}  // namespace kv
