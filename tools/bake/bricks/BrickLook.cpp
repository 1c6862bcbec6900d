/*
 * Builds the meshes of a type and finds where decals fit on them. BuildMesh draws the studs and
 * the parts without a fixed colour first, so a single vertex count separates what the brick's
 * colour tints from the rest. A vertex alpha of 0 marks what takes no decal, and DecalBox reads
 * that mark back from the finished mesh.
 */
#include "bake/bricks/BrickLook.h"

#include <algorithm>

#include "bake/bricks/BrickUnits.h"
#include "bake/bricks/ColorNames.h"
#include "model/ColorInfo.h"
#include "platform/render/MeshBuilder.h"

namespace kv::bake {
namespace {

constexpr float kPegRadius = 0.16f;
constexpr Vec3 kRailRidge{1, kKnobHeight, 0.3f};
constexpr Color kUntinted = Color::FromBytes(1, 0, 255);  // palette colour 0, until a brick is coloured
constexpr float kMinDecalArea = 0.6f;
constexpr float kMinDecalFacing = 0.5f;

bool IsPane(const BodyPart& part) {
    return part.fixedColor == ColorInfo::kGlass;
}

void DrawStuds(const BrickDescription& type, Vec3 origin, bool withKnobs, MeshBuilder& builder) {
    builder.color = kUntinted.WithAlpha(0);
    for (const NodeSpot& node : type.nodes) {
        const Vec3 foot = node.foot - origin;
        // Only these studs are left out of the knobless mesh; pegs and rails stay. A joined kind
        // draws one shape for each family it contains.
        if (HasAny(node.type, NodeType::Plus) && withKnobs) builder.Stud(foot, node.side, kKnobRadius, kKnobHeight);
        if (HasAny(node.type, NodeType::Plu2s)) builder.Stud(foot, node.side, kPegRadius, kKnobHeight);
        if (HasAny(node.type, NodeType::RailP))
            builder.Box(Bounds::FromSize(foot + node.side * kKnobHeight / 2.0f, kRailRidge));
    }
}

BrickLook::TintedMesh BuildMesh(const BrickDescription& type, Vec3 origin, bool withKnobs) {
    const Mat4 centered = PoseMatrix(-origin, kNoRotation);
    MeshBuilder builder;
    builder.color = kUntinted;
    for (const BodyPart& part : type.parts) {
        if (part.drawn && !part.fixedColor) Draw(part.shape, centered * part.placement, builder);
    }
    DrawStuds(type, origin, withKnobs, builder);
    const int tinted = builder.VertexCount();

    for (const BodyPart& part : type.parts) {
        // The test is whether a colour is set, so palette colour 0 counts as fixed too.
        if (!part.drawn || !part.fixedColor) continue;
        builder.color = PaletteColors()[*part.fixedColor].color.WithAlpha(0);
        builder.subMesh = IsPane(part) ? 1 : 0;
        Draw(part.shape, centered * part.placement, builder);
    }
    return {builder.Build(), tinted};
}

std::optional<Bounds> DecalBox(const Mesh& mesh, Vec3 direction) {
    // Panes are in the second sub-mesh, so they are not searched.
    const std::vector<std::uint32_t>& corners = mesh.SubMeshes().front().triangles;
    std::optional<Bounds> box;
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vertex& first = mesh.Vertices()[corners[i]];
        const Vec3 b = mesh.Vertices()[corners[i + 1]].position;
        const Vec3 c = mesh.Vertices()[corners[i + 2]].position;
        const Vec3 twiceArea = Cross(b - first.position, c - first.position);
        // Studs and fixed colours have alpha 0. A facing of 0.5 allows a tilt of up to 60 degrees,
        // so a 45 degree slope, at 0.71, still counts.
        if (first.color.a == 0 || Dot(Normalized(twiceArea), direction) < kMinDecalFacing) continue;
        // The area as seen along the direction: a unit square is two triangles of 0.5 each, whose
        // sum of 1 passes kMinDecalArea, while one such triangle alone does not.
        area += Dot(twiceArea, direction) / 2;
        if (!box) box = Bounds{b};
        for (const Vec3 corner : {first.position, b, c}) box->Encapsulate(corner);
    }
    return area >= kMinDecalArea ? box : std::nullopt;
}

}  // namespace

BrickLook BrickLook::Of(const BrickDescription& type, Vec3 origin) {
    BrickLook look{BuildMesh(type, origin, true)};
    // Without such a stud both meshes would be the same, so no second one is built.
    if (std::ranges::any_of(type.nodes, [](const NodeSpot& node) { return HasAny(node.type, NodeType::Plus); })) {
        look.knobless = BuildMesh(type, origin, false);
    }
    look.hasPane = std::ranges::any_of(type.parts, IsPane);
    for (std::size_t code = 0; code < look.decalBoxes.size(); ++code) {
        look.decalBoxes[code] = DecalBox(look.full.mesh, kFaceDirections[code]);
    }
    return look;
}

}  // namespace kv::bake
