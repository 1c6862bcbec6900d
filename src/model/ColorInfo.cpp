/*
 * Reads colour and mesh range data, and paints a palette id into the vertex colours of a mesh.
 */
#include "model/ColorInfo.h"

#include "platform/render/Mesh.h"
#include "platform/scene/Fields.h"

namespace kv {

void MeshInfo::Describe(Fields& fields) {
    fields("indexFrom", indexFrom);
    fields("indexCount", indexCount);
}

void ColorInfo::Describe(Fields& fields) {
    fields("c000", c000);
    fields("c100", c100);
}

void ColorInfo::SetMeshColor(Mesh& mesh, const MeshInfo& ranges) const {
    // Id 3 gives a red of 13.
    const Color code = Color::FromBytes(1 + 4 * id, 0, 255);
    std::vector<Vertex>& vertices = mesh.EditVertices();
    const auto paint = [&](int from, int count) {
        // Each vertex keeps its own alpha; at() throws when a range runs past the last vertex.
        for (int i = from; i < from + count; ++i) vertices.at(i).color = code.WithAlpha(vertices.at(i).color.a);
    };
    if (ranges.indexFrom.empty()) paint(0, mesh.VertexCount());
    // The two lists are matched by place, so indexCount needs an entry for each one in indexFrom.
    for (std::size_t i = 0; i < ranges.indexFrom.size(); ++i) paint(ranges.indexFrom[i], ranges.indexCount.at(i));
}

}  // namespace kv
