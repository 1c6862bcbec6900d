/*
 * Swaps the separate drawing of tiles for combined meshes. Run claims the tiles of its window,
 * turns off their own renderers, trims a copy of each mesh against the neighbouring heights and
 * sorts the copies by terrain material. Show then packs each sort into as many meshes as the
 * vertex limit demands, reusing the objects of earlier runs. The claim, kept in batchParent, stops
 * two groups from drawing one tile.
 */
#include "world/TerrainBatchGroup.h"

#include <deque>
#include <limits>
#include <utility>

#include "platform/render/MeshRenderer.h"
#include "world/RoomObject.h"
#include "world/TerrainManager.h"

namespace kv {
namespace {

/// How far a face reaches into its neighbours. Faces of different sizes that only met would leave hairline cracks.
constexpr float kOverlap = 0.003f;

MeshRenderer& CreateMf(const Materials& materials) {
    SceneObject& object = SceneObject::Create("z");
    object.layer = Layer::Terrain;
    return object.Add<MeshRenderer>(nullptr, materials);
}

/// The height of the lowest tile along one side; 0 at the edge of the grid.
int LowestBeside(const RoomObject& tile, iVector2 side, const TerrainManager& terrain) {
    int lowest = std::numeric_limits<int>::max();
    tile.ForEachCellBeside(side, [&](iVector2 cell) {
        const RoomObject* other = terrain.GetRoomAt(cell);
        lowest = std::min<int>(lowest, other != nullptr ? other->raw().height : 0);
    });
    return lowest;
}

void RemoveFacesTowards(Vec3 normal, Mesh& mesh) {
    std::erase_if(mesh.EditSubMeshes().front().triangles,
                  [&](std::uint32_t corner) { return mesh.Vertices()[corner].normal == normal; });
}

/// The tile's mesh without the parts of its sides that its neighbours bury, which would be shaded all the same.
Mesh Trimmed(const RoomObject& tile, const TerrainManager& terrain) {
    Mesh mesh = *tile.meshRenderer().mesh;
    const Vec3 middle = mesh.LocalBounds().center;
    for (Vertex& vertex : mesh.EditVertices()) {
        vertex.position += glm::sign(vertex.position - middle) * Vec3(kOverlap, 0, kOverlap);
    }
    for (const iVector2 side : RoomObject::kSides) {
        const Vec3 normal(side.x, 0, side.y);
        const int lowest = LowestBeside(tile, side, terrain);
        if (lowest >= tile.raw().height) RemoveFacesTowards(normal, mesh);
        // With a tile of height 3 beside a lowest neighbour of 2, the limit is 0.6 - 0.003 =
        // 0.597: a side vertex at -0.2 rises to it, and its edges.x drops by the same 0.797. At
        // the grid's edge the limit is -0.203, below the tile's underside, so nothing moves.
        const float buriedUpTo = Terrain::TopOf(std::min<int>(lowest, tile.raw().height)) - kOverlap;
        for (Vertex& vertex : mesh.EditVertices()) {
            if (vertex.normal != normal || vertex.position.y >= buriedUpTo) continue;
            vertex.edges.x -= buriedUpTo - std::exchange(vertex.position.y, buriedUpTo);
        }
    }
    return mesh;
}

/// How many of the first tiles fit into one mesh; at least one.
std::size_t CountFitting(std::span<const Mesh::Placed> tiles, int maxVertices) {
    std::size_t count = 1;
    // With a limit of 100, tiles of 60, 30 and 20 vertices give 2, since the third would make 110.
    // The first is not tested, so a tile over the limit still gets a mesh and Show's loop moves
    // on.
    for (int vertices = tiles[0].mesh->VertexCount(); count < tiles.size(); ++count) {
        vertices += tiles[count].mesh->VertexCount();
        if (vertices > maxVertices) break;
    }
    return count;
}

}  // namespace

void TerrainBatchGroup::Run(const TerrainManager& terrain) {
    const iVector2 origin{index.x * BATCH_COUNT, index.y * BATCH_COUNT};
    std::array<std::vector<Mesh::Placed>, 2> tiles;
    // A deque, because the placed tiles keep pointers to these meshes and growth at its end moves
    // none of them.
    std::deque<Mesh> meshes;
    float highest = 0;
    float heightSum = 0;
    for (RoomObject* tile : terrain.GetRoomRect(origin, size)) {
        // A tile can reach into several windows; the first group to run keeps it.
        if (tile->batchParent.value_or(index) != index) continue;
        tile->batchParent = index;
        tile->meshRenderer().SetEnabled(false);
        highest = std::max(highest, tile->HeightMax());
        heightSum += tile->HeightMax();
        tiles[tile->folder.ends_with('M') ? 1 : 0].push_back(
            {&meshes.emplace_back(Trimmed(*tile, terrain)), tile->Object().LocalToWorld()});
    }
    // The 1 avoids a division by zero in a group that gets no tile.
    const float mean = heightSum / static_cast<float>(std::max<std::size_t>(tiles[0].size() + tiles[1].size(), 1));
    const Vec3 center(origin.x + size.x / 2, (highest + mean) / 2, origin.y + size.y / 2);
    for (std::size_t kind = 0; kind < tiles.size(); ++kind) {
        Show(renderers[kind], {terrain.mats[kind], terrain.studsMaterial}, std::move(tiles[kind]), center,
             terrain.maxBatchVertices);
    }
    dirty = false;
}

void TerrainBatchGroup::Show(Renderers& renderers, const Materials& materials, std::vector<Mesh::Placed> tiles,
                             Vec3 center, int maxVertices) {
    // Taken off here and given back by the object's position, so the tiles stay where they were in
    // the world.
    for (Mesh::Placed& tile : tiles) tile.matrix[3] -= Vec4(center, 0);

    std::size_t used = 0;
    for (std::span<const Mesh::Placed> rest = tiles; !rest.empty(); ++used) {
        if (used == renderers.size()) renderers.emplace_back(CreateMf(materials));
        const std::size_t count = CountFitting(rest, maxVertices);
        MeshRenderer& renderer = *renderers[used];
        renderer.mesh = std::make_shared<Mesh>(Mesh::Combine(rest.first(count)));
        renderer.Object().SetPosition(center);
        renderer.Object().SetActive(true);
        rest = rest.subspan(count);
    }
    // Objects left over from a run that needed more meshes are hidden but kept for later runs.
    for (; used < renderers.size(); ++used) {
        renderers[used]->mesh = nullptr;
        renderers[used]->Object().SetActive(false);
    }
}

}  // namespace kv
