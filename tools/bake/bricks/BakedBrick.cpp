/*
 * Combines the layout and the look of one type into a template, meshes and table entries. The
 * constructor computes everything; the other methods only read it and turn it into JSON or stored
 * resources. The layout's origin is also the meshes' origin, which keeps colliders, faces and
 * meshes aligned.
 */
#include "bake/bricks/BakedBrick.h"

#include <fmt/core.h>

#include "bake/bricks/BrickUnits.h"
#include "model/DecalInfo.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

// Index into the layout's faces, which begin with the top and the bottom whether or not these have
// nodes.
constexpr int kBottomFace = 1;

// Rounds to hundredths, and {:g} drops trailing zeros: 2, 1.2 and 0.999 give "2x1.2x1".
std::string SizeText(Vec3 size) {
    const auto rounded = [](float length) { return RoundToInt(length * 100) / 100.0; };
    return fmt::format("{:g}x{:g}x{:g}", rounded(size.x), rounded(size.y), rounded(size.z));
}

/// Neighbours in a row become one entry, which keeps a large plate quick to make.
Json NodeRows(const std::vector<BrickLayout::Node>& nodes) {
    Json rows = Json::array();
    // Four nodes of one type at x 0, 1, 2 and 3 become one entry at 0 with the count [4, 1]; the
    // step back to x 0 on the next lattice row starts a new entry. The nodes keep their order,
    // because saved files refer to them by number.
    for (std::size_t first = 0, end = 1; first < nodes.size(); first = end++) {
        while (end < nodes.size() && nodes[end].type == nodes[first].type &&
               Distance(nodes[end].position, nodes[end - 1].position + kRight) < kSameLength) {
            ++end;
        }
        rows.push_back({{"Type", static_cast<int>(nodes[first].type)},
                        {"Position", ToJson(nodes[first].position)},
                        {"count", {end - first, 1}}});
    }
    return rows;
}

Json FacesOf(const BrickLayout& layout) {
    Json faces = Json::array();
    for (const BrickLayout::Face& face : layout.faces) {
        faces.push_back({{"position", ToJson(face.position)},
                         {"rotation", ToJson(face.eulerAngles)},
                         {"nodes", NodeRows(face.nodes)}});
    }
    return faces;
}

Json TintedRange(const BrickLook::TintedMesh& mesh) {
    return {{"indexFrom", Json::array({0})}, {"indexCount", Json::array({mesh.tinted})}};
}

/// An axis takes decals if either of its sides does.
Json DecalsOf(const BrickLook& look) {
    constexpr int kFreezes[] = {DecalInfo::FreezeX, DecalInfo::FreezeY, DecalInfo::FreezeZ};
    int flags = DecalInfo::Default;
    Json boxes = Json::array();
    for (std::size_t code = 0; code < look.decalBoxes.size(); ++code) {
        const std::optional<Bounds>& box = look.decalBoxes[code];
        // Opposite sides have codes that differ in the lowest bit: with 2 and 3 both empty, code /
        // 2 is 1 and y is frozen. A side without a box still adds a default one, so the list stays
        // indexed by face code.
        if (!box && !look.decalBoxes[code ^ 1]) flags |= kFreezes[code / 2];
        boxes.push_back(ToJson(box.value_or(Bounds())));
    }
    return {{"flags", flags}, {"bounds", boxes}};
}

}  // namespace

// Members are initialised in the order of their declaration: the look needs the layout's origin,
// and the name its full size. `type` is kept by reference, so the description must outlive this
// object.
BakedBrick::BakedBrick(const BrickDescription& type)
    : type(type),
      layout(BrickLayout::Of(type)),
      look(BrickLook::Of(type, layout.origin)),
      name(type.nameHasSize ? type.stem + ' ' + SizeText(layout.fullSize) : type.stem) {}

void BakedBrick::PutResources() const {
    // Distinct keys can still end up with one path, which depends on folder, stem and collider
    // size alone.
    if (Resources::Find(Path()) != nullptr)
        throw DataError(fmt::format("{}: \"{}\" exists already", type.place, Path()));
    Resources::Put({"Meshes/" + Path(), "mesh", look.full.mesh.Encode()});
    if (look.knobless) Resources::Put({"LOD/" + Path(), "mesh", look.knobless->mesh.Encode()});
    PutJson(Path(), "template.json", {{"name", name}, {"components", Components()}});
}

Json BakedBrick::Components() const {
    Json materials = Json::array({"Materials/Brick"});
    // BuildMesh puts panes in sub-mesh 1, and the glass takes the same place in this list.
    if (look.hasPane) materials.push_back("Materials/Glass");

    Json components;
    components["MeshRenderer"] = {{"mesh", "Meshes/" + Path()}, {"materials", materials}};
    for (const Bounds& box : layout.boxes) components["BoxCollider"].push_back(ToJson(box));
    for (const std::vector<Vec3>& hull : layout.hulls) {
        Json points;
        for (const Vec3 point : hull) points.push_back(ToJson(point));
        components["ConvexCollider"].push_back({{"points", points}});
    }
    if (type.wheel) components["WheelCollider"] = {{"enabled", false}, {"radius", ToJson(layout.bodySize.y / 2)}};
    components["PieceObject"] = {{"folder", type.folder}, {"Faces", FacesOf(layout)}};
    if (type.blades > 0) {
        components["HeliRotorController"] = {
            {"enabled", false}, {"RotateAxis", "Y"}, {"faceRotor", kBottomFace}, {"blades", type.blades}};
    }
    return components;
}

Json BakedBrick::ListEntry() const {
    return {{"folder", type.folder}, {"name", name}};
}

Json BakedBrick::PaintEntry() const {
    Json entry{{"fullname", type.folder + name}, {"meshinfo", TintedRange(look.full)}, {"decal", DecalsOf(look)}};
    if (look.knobless) entry["lodMesh"] = TintedRange(*look.knobless);
    return entry;
}

Json BakedBrick::IndexEntry() const {
    Json entry = ListEntry();
    entry["key"] = type.key;
    // This comes from the described size, not the colliders: with a width of 2 and a body that
    // reaches from 0 to 3, the origin is at 1.5 and the block's centre at 1 - 1.5 = -0.5.
    entry["block"] = ToJson(Bounds::FromSize(type.size / 2.0f - layout.origin, type.size));
    for (const Bounds& solid : layout.SolidBounds()) entry["solids"].push_back(ToJson(solid));
    entry["rotor"] = type.blades > 0;
    entry["mirrorKey"] = type.mirrorKey;
    entry["mirrorTurn"] = type.mirrorTurn;
    return entry;
}

}  // namespace kv::bake
