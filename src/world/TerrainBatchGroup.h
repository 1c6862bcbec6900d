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
class TerrainManager;

/// Draws the tiles of up to 32 x 32 cells as a few combined meshes, on objects named "z".
class TerrainBatchGroup {
public:
    static constexpr int BATCH_COUNT = 32;  ///< Cells a side: each group costs a software renderer a few draws.

    /// `index` counts groups, `size` cells.
    TerrainBatchGroup(iVector2 index, iVector2 size) : index(index), size(size) {}

    /// Takes the tiles in its window that no other group draws, and combines them anew.
    void Run(const TerrainManager& terrain);

    bool dirty = true;

private:
    using Renderers = std::vector<Handle<MeshRenderer>>;

    static void Show(Renderers& renderers, const std::vector<std::shared_ptr<Material>>& materials,
                     std::vector<Mesh::Placed> tiles, Vec3 center, int maxVertices);

    iVector2 index;
    iVector2 size;
    std::array<Renderers, 2> renderers;  ///< For each terrain material: its mesh, and then its overflow.
};

}  // namespace kv
