/*
 * Builds a mesh's device buffers on first use and binds them for drawing. Bind picks the set for a
 * stud detail, has Upload fill it when its vertex array does not test as true, and returns the run
 * of indices that draws one submesh. That same test rebuilds the set after a device restart, since
 * a GpuObject reads as false once its device is gone.
 */
#include "platform/render/gl/GpuMesh.h"

#include <epoxy/gl.h>

#include "platform/render/StudShape.h"
#include "platform/render/gl/GpuDevice.h"

namespace kv {
namespace {

template <class T>
GpuObject MakeBuffer(GLenum target, const std::vector<T>& data) {
    GpuObject buffer(GpuObject::Kind::Buffer);
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
    return buffer;
}

}  // namespace

GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    if (!mesh.gpu) mesh.gpu = std::make_shared<GpuMesh>();
    return *mesh.gpu;
}

GpuMesh::Range GpuMesh::Bind(const Mesh& mesh, std::size_t subMesh, int studDetail) {
    Buffers& buffers = details[studDetail];
    if (!buffers.array) buffers = Upload(mesh, studDetail);
    glBindVertexArray(buffers.array.Id());
    return buffers.ranges[subMesh];
}

GpuMesh::Buffers GpuMesh::Upload(const Mesh& mesh, int studDetail) {
    Buffers buffers;
    std::vector<Vertex> vertices = mesh.Vertices();
    std::vector<std::uint32_t> indices;
    const float lead = StudShape::LeadRadius(mesh);
    for (const SubMesh& part : mesh.SubMeshes()) {
        const std::size_t first = indices.size();
        // Studs go first, since they hide some of what they stand on.
        for (const std::uint32_t stud : part.studs) {
            // Read from the mesh and not from `vertices`, which may reallocate as the shapes are
            // appended and would leave this reference dangling.
            const Vertex& shape = mesh.Vertices()[stud];
            StudShape::Append(shape, StudShape::DetailBeside(studDetail, shape, lead), vertices, indices);
        }
        // These indices go in unshifted, so the mesh's own vertices must keep their places at the
        // front of the copy.
        indices.insert(indices.end(), part.triangles.begin(), part.triangles.end());
        // With 36 stud indices and 12 others, the first submesh gets {0, 48} and the next one
        // starts at 48.
        buffers.ranges.push_back({first, indices.size() - first});
    }

    buffers.array = GpuObject(GpuObject::Kind::VertexArray);
    // Bound before the index buffer, because a vertex array records that binding along with its
    // attributes.
    glBindVertexArray(buffers.array.Id());
    buffers.vertices = MakeBuffer(GL_ARRAY_BUFFER, vertices);
    buffers.indices = MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    PointAttribute(Attribute::Position, 3, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(Attribute::Normal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    PointAttribute(Attribute::Uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    PointAttribute(Attribute::Color, 4, sizeof(Vertex), offsetof(Vertex, color));
    PointAttribute(Attribute::Edges, 4, sizeof(Vertex), offsetof(Vertex, edges));
    return buffers;
}

}  // namespace kv
