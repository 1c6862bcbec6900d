#pragma once

#include <array>
#include <memory>
#include <vector>

#include "model/iVector2.h"
#include "platform/core/Handle.h"
#include "platform/render/Mesh.h"

namespace kv {

class Material;
class MeshRenderer;
class RoomObject;
class TerrainManager;

/// Draws the tiles of up to 16 x 16 cells as a few combined meshes, on objects named "z".
class TerrainBatchGroup {
public:
    static constexpr int BATCH_COUNT = 16;  ///< Cells a side.

    /// `index` counts groups, `size` cells.
    TerrainBatchGroup(iVector2 index, iVector2 size) : index(index), size(size) {}

    /// Takes the tiles in its window that no other group draws, and combines them anew.
    void Run(const TerrainManager& terrain);

    bool dirty = true;

private:
    using Renderers = std::vector<Handle<MeshRenderer>>;

    /// The tile's mesh without the parts of its sides that its neighbours bury, which would be shaded all the same.
    [[nodiscard]] Mesh Trimmed(const RoomObject& tile, const TerrainManager& terrain) const;
    /// Only this group's tiles count: it is not rebuilt when another's tile goes.
    [[nodiscard]] int LowestBeside(const RoomObject& tile, iVector2 side, const TerrainManager& terrain) const;
    static void Show(Renderers& renderers, const std::shared_ptr<Material>& material, std::vector<Mesh::Placed> tiles,
                     Vec3 center, int maxVertices);

    iVector2 index;
    iVector2 size;
    std::array<Renderers, 2> renderers;  ///< For each terrain material: its mesh, and then its overflow.
};

}  // namespace kv
