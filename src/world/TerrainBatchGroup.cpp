#include "world/TerrainBatchGroup.h"

#include <deque>
#include <limits>

#include "platform/render/MeshRenderer.h"
#include "world/RoomObject.h"
#include "world/TerrainManager.h"

namespace kv {
namespace {

/// What is kept of a side below its neighbour's top, to plug the hairline cracks between tops of different sizes.
constexpr float kPlugDepth = 0.03f;

MeshRenderer& CreateMf(const std::shared_ptr<Material>& material) {
    SceneObject& object = SceneObject::Create("z");
    object.layer = Layer::Terrain;
    return object.Add<MeshRenderer>(nullptr, Materials{material});
}

/// How many of the first tiles fit into one mesh; at least one.
std::size_t CountFitting(std::span<const Mesh::Placed> tiles, int maxVertices) {
    std::size_t count = 1;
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
    std::deque<Mesh> meshes;
    float highest = 0;
    float heightSum = 0;
    for (RoomObject* tile : terrain.GetRoomRect(origin, size)) {
        if (tile->batchParent.value_or(index) != index) continue;
        tile->batchParent = index;
        tile->meshRenderer().SetEnabled(false);
        highest = std::max(highest, tile->HeightMax());
        heightSum += tile->HeightMax();
        tiles[tile->folder.ends_with('M') ? 1 : 0].push_back(
            {&meshes.emplace_back(Trimmed(*tile, terrain)), tile->Object().LocalToWorld()});
    }
    const float mean = heightSum / static_cast<float>(std::max<std::size_t>(tiles[0].size() + tiles[1].size(), 1));
    const Vec3 center(origin.x + size.x / 2, (highest + mean) / 2, origin.y + size.y / 2);
    for (std::size_t kind = 0; kind < tiles.size(); ++kind) {
        Show(renderers[kind], terrain.mats[kind], std::move(tiles[kind]), center, terrain.maxBatchVertices);
    }
    dirty = false;
}

Mesh TerrainBatchGroup::Trimmed(const RoomObject& tile, const TerrainManager& terrain) const {
    Mesh mesh = *tile.meshRenderer().mesh;
    const float top = Terrain::TopOf(tile.raw().height);
    for (const iVector2 side : {iVector2{1, 0}, iVector2{-1, 0}, iVector2{0, 1}, iVector2{0, -1}}) {
        const float buriedUpTo = std::min(Terrain::TopOf(LowestBeside(tile, side, terrain)) - kPlugDepth, top);
        for (Vertex& vertex : mesh.EditVertices()) {
            if (vertex.normal == Vec3(side.x, 0, side.y)) vertex.position.y = std::max(vertex.position.y, buriedUpTo);
        }
    }
    return mesh;
}

int TerrainBatchGroup::LowestBeside(const RoomObject& tile, iVector2 side, const TerrainManager& terrain) const {
    const iVector2 first = tile.firstGlobal();
    const iVector2 cells = tile.Size();
    const iVector2 start{first.x + (side.x > 0 ? cells.x : side.x), first.y + (side.y > 0 ? cells.y : side.y)};
    int lowest = std::numeric_limits<int>::max();
    ForEachCell(start, {side.x != 0 ? 1 : cells.x, side.y != 0 ? 1 : cells.y}, [&](iVector2 cell) {
        const RoomObject* other = terrain.GetRoomAt(cell);
        const bool inWindow = iVector2{cell.x / BATCH_COUNT, cell.y / BATCH_COUNT} == index;
        const bool isOwn = other != nullptr && inWindow && other->batchParent.value_or(index) == index;
        lowest = std::min<int>(lowest, isOwn ? other->raw().height : 0);
    });
    return lowest;
}

void TerrainBatchGroup::Show(Renderers& renderers, const std::shared_ptr<Material>& material,
                             std::vector<Mesh::Placed> tiles, Vec3 center, int maxVertices) {
    for (Mesh::Placed& tile : tiles) tile.matrix[3] -= Vec4(center, 0);

    std::size_t used = 0;
    for (std::span<const Mesh::Placed> rest = tiles; !rest.empty(); ++used) {
        if (used == renderers.size()) renderers.emplace_back(CreateMf(material));
        const std::size_t count = CountFitting(rest, maxVertices);
        MeshRenderer& renderer = *renderers[used];
        renderer.mesh = std::make_shared<Mesh>(Mesh::Combine(rest.first(count)));
        renderer.Object().SetPosition(center);
        renderer.Object().SetActive(true);
        rest = rest.subspan(count);
    }
    for (; used < renderers.size(); ++used) {
        renderers[used]->mesh = nullptr;
        renderers[used]->Object().SetActive(false);
    }
}

}  // namespace kv
