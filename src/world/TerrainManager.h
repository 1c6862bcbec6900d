#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/scene/Component.h"
#include "world/Room.h"
#include "world/TMap.h"
#include "world/TerrainBatchGroup.h"

namespace kv {

class RoomObject;

using Rooms = std::vector<RoomObject*>;

namespace Terrain {

/// The ground of a scene that brings none.
struct GridInfo {
    void Describe(Fields& fields);

    int row = 64;  ///< Cells along x.
    int col = 64;  ///< Cells along y.
    std::uint8_t height = 1;
};

}  // namespace Terrain

/// The grid of tiles. Cell (x, y) is centred on world (x, 0, y); once the grid is built every cell holds a tile.
class TerrainManager final : public Component {
public:
    /// Its after-update rebuilds the batches after every edit of the frame, the terrain brush's included.
    static constexpr int kOrder = 40;

    [[nodiscard]] static TerrainManager* Instance();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    /// Rebuilds the batch groups that edits have touched.
    void AfterUpdate() override;

    /// Builds the grid and gives its tiles in the order of the records. A faulty list (TileSet::FindFault) is logged
    /// and builds nothing.
    std::optional<Rooms> NewGrid(const Terrain::RoomList& list);
    /// Builds the default ground, `mapInfo`.
    void NewGrid();
    /// From now on the tiles are drawn in batches.
    void StartBatching();

    /// A tile of a known template that fits the grid. Every tile that it overlaps is removed whole.
    RoomObject& CreateRoomObject(const Terrain::Room& raw);
    /// Covers the map's cells with new tiles, but for those that are connected or have no height.
    void AutoGenerate(HeightMap& map);

    /// The list to save. It numbers the tiles, so take it before the records of models that hold some.
    [[nodiscard]] Terrain::RoomList grid();

    [[nodiscard]] int xCount() const { return size.x; }
    [[nodiscard]] int yCount() const { return size.y; }
    [[nodiscard]] bool Contains(iVector2 cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
    }
    /// Null outside the grid.
    [[nodiscard]] RoomObject* GetRoomAt(iVector2 cell) const;
    /// The tiles of these cells, each once, in the order they are met.
    [[nodiscard]] Rooms GetUniqueRooms(std::span<const iVector2> cells) const;
    /// The tiles that an edit with that brush may rebuild.
    [[nodiscard]] Rooms GetUniqueRooms(iVector2 center, int brushSize) const;
    [[nodiscard]] Rooms GetRoomRect(iVector2 origin, iVector2 extent) const;
    /// The cells of a rectangle that lie in the grid, x outer and y inner.
    [[nodiscard]] std::vector<iVector2> CellsOf(iVector2 origin, iVector2 extent) const;
    /// The cells under a square brush; none when its centre is outside the grid.
    [[nodiscard]] std::vector<iVector2> ConvertFrom(iVector2 center, int brushSize) const;

    Terrain::GridInfo mapInfo;
    std::array<std::shared_ptr<Material>, 2> mats;  ///< The second draws the M family.
    std::shared_ptr<Material> studsMaterial;        ///< Draws the tops of studded tiles, their second sub-mesh.
    int maxBatchVertices = 65500;

private:
    friend class RoomObject;

    void Init(iVector2 gridSize);
    void MarkGroupDirty(const RoomObject& tile);
    void MarkDirty(iVector2 group);
    void MarkDirtyAround(const RoomObject& tile);
    [[nodiscard]] std::size_t IndexOf(iVector2 cell) const { return cell.y * size.x + cell.x; }

    iVector2 size;
    std::vector<Handle<RoomObject>> rooms;   ///< By cell; a tile stands in each cell of its footprint.
    std::vector<TerrainBatchGroup> batches;  ///< x outer, y inner.
    int yBatchCount = 0;
    bool anyDirty = false;
};

}  // namespace kv
