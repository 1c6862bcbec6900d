/*
 * Gathers rectangles as quads in one mesh, with the renderer's enabled flag as the sign that there
 * is something to draw: Add sets it and Clear drops it.
 */
#include "world/ShadowRenderer.h"

#include "model/Layer.h"
#include "platform/render/MeshRenderer.h"

namespace kv {

void ShadowRenderer::Init(SceneObject& shadowCamera, std::shared_ptr<Material> material) {
    if (!renderer) {
        SceneObject& object = SceneObject::Create("SR", &shadowCamera);
        object.layer = Layer::Shadow;
        renderer = object.Add<MeshRenderer>(std::make_shared<Mesh>(), Materials{std::move(material)});
    }
    // Needed on the first call too, because Add extends the sub-mesh that this puts in.
    Clear();
}

void ShadowRenderer::Add(const Rect& area, float depth) {
    std::vector<Vertex>& vertices = renderer->mesh->EditVertices();
    // Read before the corners go in: with four vertices present it is 4, and the triangles become
    // 4 5 6 and 4 6 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vec2 low = area.Min();
    const Vec2 high = area.Max();
    for (const Vec2 corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)})
        vertices.push_back({{corner, depth}});
    std::vector<std::uint32_t>& triangles = renderer->mesh->EditSubMeshes().front().triangles;
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    renderer->SetEnabled(true);
}

bool ShadowRenderer::IsEmpty() const {
    return !renderer || !renderer->IsEnabled();
}

void ShadowRenderer::Clear() {
    *renderer->mesh = Mesh({}, {SubMesh()});
    renderer->SetEnabled(false);
}

}  // namespace kv
