/*
 * Keeps the RenderList in step with the component: enabling enters it, disabling takes it out, and
 * a move or a new parent marks its entry stale.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderList.h"
#include "platform/scene/Fields.h"

namespace kv {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, Materials materials)
    : mesh(std::move(mesh)), materials(std::move(materials)) {}

void MeshRenderer::Describe(Fields& fields) {
    fields("mesh", mesh);
    fields("materials", materials);
}

void MeshRenderer::OnEnable() {
    RenderList::Instance().Add(*this);
}

void MeshRenderer::OnDisable() {
    RenderList::Instance().Remove(*this);
}

void MeshRenderer::OnMoved(const SceneObject& /*mover*/) {
    // The bounds are worked out in the next Cull, so several moves before it cost one refresh.
    RenderList::Instance().MarkMoved(*this);
}

void MeshRenderer::OnReparented() {
    RenderList::Instance().MarkMoved(*this);
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Object().LocalToWorld()) : Bounds{Object().Position()};
}

}  // namespace kv
