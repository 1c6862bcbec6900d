#pragma once

#include <functional>
#include <span>

#include "world/TerrainManager.h"

/// The steps by which a terrain edit turns the tiles under the brush into a height map that it may change.
namespace kv::Terrain {

/// The height step whose top is at or just below that world height.
[[nodiscard]] std::uint8_t ConvertYposToHeight_FlattenOnly(float ypos);

/// The smallest map that holds the whole of each tile, of at least one. Other cells have no height.
[[nodiscard]] HeightMap ExpandRoomList(const Rooms& tiles);

/// Cells outside the map are passed over.
void SetAffecteds(HeightMap& map, std::span<const iVector2> cells);

/// The tiles that belong to no model: the only ones that an edit rebuilds.
[[nodiscard]] Rooms RemoveConected(const Rooms& tiles);

/// Takes `affected` from each cell where a tile of the height that `mustFit` gives for the cell's own would cut into
/// something; 0 asks for no test. Hide the tiles being rebuilt first.
void CheckAffecteds(HeightMap& map, const std::function<int(std::uint8_t height)>& mustFit);

}  // namespace kv::Terrain
