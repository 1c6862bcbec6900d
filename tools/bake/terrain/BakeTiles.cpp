/*
 * Bakes the ground tiles: every family in a tiles.json source is made in every size that the
 * source lists. BakeTiles checks the sizes, has BakeTile put a mesh and a template for each pair,
 * and gathers the templates' paths into one JSON list per field, put under the source's own path.
 * A template finds its mesh by path. A tile's origin is the middle of its lowest cell, which is
 * why its geometry starts at -0.5.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "bake/Steps.h"
#include "model/Layer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Fields.h"
#include "world/TMap.h"

namespace kv::bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxFamily = 12;  ///< Larger families tile differently from run to run; see TileSet.
constexpr float kStudRadius = 0.3f;
constexpr float kTop = Terrain::TopOf(1);

struct FamilySource {
    // The last three may be left out of the source and then keep their initial values.
    void Describe(Fields& fields) {
        fields.Required("field", field);
        fields.Required("folder", folder);
        fields.Required("material", material);
        fields("studs", studs);
        fields("seams", seams);
        fields("paving", paving);
    }

    std::string field;  ///< Of TileSet.
    std::string folder;
    std::string material;
    bool studs = false;
    bool seams = true;
    int paving = 0;  ///< The top shows slabs of this many cells a side; 0 for one slab.
};

struct TilesSource {
    void Describe(Fields& fields) {
        fields.Required("sizes", sizes);
        fields.Required("families", families);
    }

    std::vector<std::array<int, 2>> sizes;
    std::vector<FamilySource> families;
};

/// Seen from outside, it runs from `left` to `right`. Its first edge distance is to the top, which grows with the tile.
void AddSide(MeshBuilder& builder, Vec2 left, Vec2 right, bool seams) {
    // Without seams both distances across are kNoEdge at either end, so no point of the face
    // counts as near a side edge. The distance to the top is kept either way.
    const float width = seams ? Distance(left, right) : kNoEdge;
    const float end = seams ? 0 : kNoEdge;
    // This points outwards because TileMesh goes round the corners in one direction: a side that
    // runs along +x at the lowest z gets a normal of -z.
    const Vec3 normal = Normalized(Cross(kUp, Vec3(right.x - left.x, 0, right.y - left.y)));
    const auto corner = [&](Vec2 at, float y, float toLeft, float toRight) {
        return builder.AddVertex({at.x, y, at.y}, normal, {kTop - y, toLeft, toRight, kNoEdge});
    };
    const auto bottomLeft = corner(left, Terrain::kBottom, end, width);
    const auto topLeft = corner(left, kTop, end, width);
    const auto topRight = corner(right, kTop, width, end);
    const auto bottomRight = corner(right, Terrain::kBottom, width, end);
    builder.AddTriangle(bottomLeft, topLeft, topRight);
    builder.AddTriangle(bottomLeft, topRight, bottomRight);
}

void AddTop(MeshBuilder& builder, const FamilySource& family, iVector2 size) {
    // Without paving a slab is as long as the longer side, so both loops below run once.
    const int slab = family.paving > 0 ? family.paving : std::max(size.x, size.y);
    for (int y = 0; y < size.y; y += slab) {
        for (int x = 0; x < size.x; x += slab) {
            const Vec2 min = Vec2(x, y) - 0.5f;
            // A slab that would pass the tile's end is cut there: with slabs of 2, a side of 5
            // cells is split into 2, 2 and 1.
            const Vec2 max = Vec2(std::min(x + slab, size.x), std::min(y + slab, size.y)) - 0.5f;
            builder.Quad({min.x, kTop, min.y}, {min.x, kTop, max.y}, {max.x, kTop, max.y}, {max.x, kTop, min.y},
                         family.seams ? MeshBuilder::kAllSeams : MeshBuilder::kNoSeams);
        }
    }
}

Mesh TileMesh(const FamilySource& family, iVector2 size) {
    MeshBuilder builder;
    const Vec2 min(-0.5f);
    const Vec2 max = min + Vec2(size.x, size.y);
    const Vec2 corners[] = {min, {max.x, min.y}, max, {min.x, max.y}};
    for (int side = 0; side < 4; ++side) AddSide(builder, corners[side], corners[(side + 1) % 4], family.seams);
    if (family.studs) {
        // The second material traces a stud of this size in every cell of the top.
        builder.subMesh = 1;
        // The builder keeps its submesh and uv for what is added next, so both are set after the
        // sides and before the top.
        builder.uv = {kStudRadius, Terrain::kStudHeight};
        // No triangle uses it; it makes the bounds reach the tips of those studs.
        builder.AddVertex({0, kTop + Terrain::kStudHeight, 0}, kUp);
    }
    AddTop(builder, family, size);
    return builder.Build();
}

/// A smooth tile has a top face without nodes. The face's y runs against world z.
Json TopFace(const FamilySource& family, iVector2 size, float y) {
    Json nodes = Json::array();
    if (family.studs)
        nodes.push_back({{"Type", "Plus"}, {"Position", {0, 1 - size.y, 0}}, {"count", {size.x, size.y}}});
    // The turn of -90 degrees lays the face flat. On a 2x4 tile the nodes therefore start at face
    // y -3, which is the row at world z 3, and end at 0.
    return {{"position", {0, y, 0}}, {"rotation", {-90, 0, 0}}, {"nodes", nodes}};
}

/// Gives the template's path.
std::string BakeTile(const FamilySource& family, iVector2 size) {
    // The path depends on the folder and the size alone, so two families need folders of their
    // own.
    std::string path = fmt::format("{}/Ground {}x{}", family.folder, size.x, size.y);
    const std::string meshPath = "Meshes/" + path;
    Resources::Put({meshPath, "mesh", TileMesh(family, size).Encode()});

    const float studs = family.studs ? Terrain::kStudHeight : 0;
    // The collider covers whole cells: 4 cells centre on 1.5 and reach from -0.5 to 3.5. Raising
    // its centre by half the studs' height keeps its underside at half a step below 0, with or
    // without studs.
    const Json components = {
        {"MeshRenderer", {{"mesh", meshPath}, {"materials", {family.material, "Materials/TerrainStuds"}}}},
        {"BoxCollider",
         {{"center", {(size.x - 1) / 2.0f, studs / 2, (size.y - 1) / 2.0f}},
          {"size", {size.x, Terrain::kStep + studs, size.y}}}},
        {"RoomObject", {{"folder", family.folder}, {"Faces", Json::array({TopFace(family, size, kTop + studs)})}}},
    };
    Resources::Put(
        {path, "template.json", ToBytes(Json{{"layer", Layer::Terrain}, {"components", components}}.dump())});
    return path;
}

}  // namespace

void BakeTiles() {
    for (const Resource& resource : TakeSources("tiles.json")) {
        const auto source = DecodeDescribed<TilesSource>(resource);
        // The test for an empty list comes first because front() needs an element.
        if (source->sizes.empty() || source->sizes.size() > kMaxFamily || source->sizes.front() != std::array{1, 1}) {
            throw DataError(
                fmt::format("{}: expected up to {} sizes, from one cell up", resource.FileName(), kMaxFamily));
        }
        Json tileSet;
        for (const FamilySource& family : source->families) {
            for (const auto& [x, y] : source->sizes) {
                // The first push for a field creates its array. Sizes stay in the order of the
                // source.
                tileSet[family.field].push_back({{"template", BakeTile(family, {x, y})}, {"x", x}, {"y", y}});
            }
        }
        Resources::Put({resource.path, "json", ToBytes(tileSet.dump())});
    }
}

}  // namespace kv::bake
