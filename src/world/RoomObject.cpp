#include "world/RoomObject.h"

#include <map>

#include "platform/core/ProcessState.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "world/TerrainManager.h"

namespace kv {
namespace {

constexpr float kRimTop = -0.12f;        ///< Vertices below this are the bottom rim, which stays where it is.
constexpr float kStuddedBoxOver = 0.5f;  ///< Only a studded tile's box is authored taller than this.

/// By template, family and height.
ProcessState<std::map<std::uint32_t, std::shared_ptr<Mesh>>> meshs;

std::shared_ptr<Mesh> RaisedCopy(const Mesh& source, float lift) {
    auto mesh = std::make_shared<Mesh>(source);
    for (Vertex& vertex : mesh->EditVertices()) {
        if (vertex.position.y > kRimTop) {
            vertex.position.y += lift;
        } else {
            vertex.edges.x += lift;  // A side's first edge is its top.
        }
    }
    return mesh;
}

}  // namespace

void RoomObject::Place(TerrainManager& owner, const Terrain::Room& raw, iVector2 footprint) {
    terrain = owner;
    record = raw;
    size = footprint;
    Object().layer = Layer::Terrain;
    Object().SetPosition({raw.gX, 0, raw.gY});
    GrowToHeight();
    SetColor(raw.color);
}

void RoomObject::GrowToHeight() {
    const float lift = static_cast<float>(record.height - 1) * Terrain::kStep;

    std::shared_ptr<Mesh>& mesh = (*meshs)[record.node << 16 | record.id << 8 | record.height];
    if (!mesh) mesh = RaisedCopy(*baseMesh(), lift);
    SetBaseMesh(mesh);

    for (FaceObject* face : Faces()) face->localPosition.y += lift;

    for (BoxCollider* box : Object().GetAll<BoxCollider>()) {
        const float studs = box->Size().y > kStuddedBoxOver ? Terrain::kStudHeight : 0;
        box->SetSize({box->Size().x, HeightMax() + studs, box->Size().z});
        box->SetCenter({box->Center().x, (lift + studs) / 2, box->Center().z});
    }
}

void RoomObject::Destroy_Complete() {
    if (terrain) terrain->MarkGroupDirty(*this);
    Object().Destroy();
}

}  // namespace kv
