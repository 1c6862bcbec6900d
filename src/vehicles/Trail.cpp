/*
 * Builds a ribbon mesh from pairs of vertices, one pair for each sample, in a scene object of its
 * own that the trail destroys with itself. Update samples as long as something is followed and
 * then lowers the alpha of all vertices. Faded vertices stay in the mesh, so it grows until the
 * trail ends.
 */
#include "vehicles/Trail.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"

namespace kv::VehicleBehaviour::Trails {

void TrailStyle::Describe(Fields& fields) {
    fields("material", material);
    fields("width", width);
    fields("decayTime", decayTime);
    fields("roughness", roughness);
    fields("softSourceEnd", softSourceEnd);
    fields("offset", offset);
}

Trail::Trail(const TrailStyle& style, SceneObject& followed)
    : style(style), followed(followed), object(SceneObject::Create("Trail")), mesh(std::make_shared<Mesh>()) {
    mesh->EditSubMeshes().resize(1);
    if (style.material) object->Add<MeshRenderer>(mesh, Materials{style.material});
}

Trail::~Trail() {
    if (object) object->Destroy();
}

void Trail::Update() {
    // With a roughness of 2, the two frames after a sample see 2 and 1 and skip, and the third
    // sees 0 and samples.
    if (followed && rough-- <= 0) {
        rough = style.roughness;
        Sample();
    }
    // Fade comes first in the condition because it must run in every update, also while the object
    // is still followed.
    dead = !Fade() && !followed;
}

void Trail::Sample() {
    constexpr float kMinimumSegmentLength = 0.1f;
    const Vec3 position = followed->Position() + style.offset;
    if (previousPosition && Distance(position, *previousPosition) <= kMinimumSegmentLength) return;
    previousPosition = position;

    std::vector<Vertex>& vertices = mesh->EditVertices();
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The pair that was the soft end becomes an inner one and turns opaque. When `first` is 2, the
    // only pair is the very first, which stays transparent as the tail.
    if (style.softSourceEnd && first > 2) vertices[first - 1].color = vertices[first - 2].color = kWhite;
    const Color color = kWhite.WithAlpha(style.softSourceEnd || first == 0 ? 0 : 1);
    const Vec3 across = followed->Right() * (style.width / 2);
    vertices.push_back({.position = position - across, .uv = {0, 1}, .color = color});
    vertices.push_back({.position = position + across, .uv = {1, 1}, .color = color});
    if (first == 0) return;
    std::vector<std::uint32_t>& triangles = mesh->EditSubMeshes()[0].triangles;
    // Joins the new pair to the one before it: with `first` at 2, the triangles 3, 2, 1 and 1, 2,
    // 0 fill the quad between them.
    triangles.insert(triangles.end(), {first + 1, first, first - 1, first - 1, first, first - 2});
}

bool Trail::Fade() {
    if (std::ranges::none_of(mesh->Vertices(), [](const Vertex& vertex) { return vertex.color.a > 0; })) return false;
    // A decay time of 0 or less wipes the mark in one step instead of dividing by zero.
    const float loss = style.decayTime > 0 ? Time::Delta() / style.decayTime : 1;
    for (Vertex& vertex : mesh->EditVertices()) vertex.color.a = std::max(0.0f, vertex.color.a - loss);
    return true;
}

}  // namespace kv::VehicleBehaviour::Trails
