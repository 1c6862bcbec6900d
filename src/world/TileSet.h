#pragma once

#include <memory>
#include <vector>

#include "world/Room.h"
#include "world/TMap.h"

namespace kv {

class Fields;
class Template;
struct Resource;

/// One kind of tile.
struct TilePrefab {
    void Describe(Fields& fields);

    std::shared_ptr<Template> source;
    iVector2 size{1, 1};  ///< The footprint, in cells from the origin cell on.
};

/// The four families of tiles, each from its one-cell tile up to its largest, and the rules for covering ground with
/// them. The resource "Terrain/Tiles".
class TileSet {
public:
    using Family = std::vector<TilePrefab>;

    static constexpr int kMaxGridSide = 512;  ///< Cells.

    /// The game's own.
    [[nodiscard]] static const TileSet& Get();
    [[nodiscard]] static std::shared_ptr<TileSet> Decode(const Resource& resource);
    void Describe(Fields& fields);

    [[nodiscard]] const Family& GetRoomPrefabs(std::uint8_t node) const;
    /// Null when the record names no template.
    [[nodiscard]] const TilePrefab* GetRoomPrefab(const Terrain::Room& room) const;

    /// The largest tiles that cover the map's free cells, which it marks as filled. None mixes unlike cells or crosses
    /// a block of 32 x 32.
    [[nodiscard]] std::vector<Terrain::Room> Cover(HeightMap& map) const;

    /// Why a grid cannot be built from the list; null when every cell of a sane grid has exactly one known tile.
    [[nodiscard]] const char* FindFault(const Terrain::RoomList& list) const;

    Family roomPrefabs;
    Family terrain1;
    Family terrain2;
    Family terrainM;
};

}  // namespace kv
