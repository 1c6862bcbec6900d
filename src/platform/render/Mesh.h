#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/math/Color.h"
#include "platform/math/Geometry.h"

namespace kv {

struct Resource;
class GpuMesh;

/// An edge distance at which no edge shows.
inline constexpr float kNoEdge = 64;

struct Vertex {
    Vec3 position = kZero;
    Vec3 normal = kUp;
    Vec2 uv{0, 0};
    Color color = kWhite;
    /// Distances to up to four edges of the vertex's face, along which shaders draw a seam without extra triangles.
    Vec4 edges{kNoEdge};
};

/// What one material draws.
struct SubMesh {
    std::vector<std::uint32_t> triangles;  ///< Three vertex numbers each, clockwise from the front.
    /// Vertices that each stand for a whole capped cylinder: the position is the centre of its foot, the normal its
    /// axis and the uv its radius and height. The renderer makes it as round as its size on screen calls for.
    std::vector<std::uint32_t> studs;
};

/// Vertices and their triangles. It reaches the graphics device when it is first drawn, and again after an edit.
/// Copy one with `std::make_shared<Mesh>(*mesh)`.
class Mesh {
public:
    struct Placed {
        const Mesh* mesh = nullptr;
        Mat4 matrix{1};
    };

    Mesh() = default;
    Mesh(std::vector<Vertex> vertices, std::vector<SubMesh> subMeshes);

    /// Reads what Encode wrote: a resource of the kind "mesh".
    [[nodiscard]] static std::shared_ptr<Mesh> Decode(const Resource& resource);
    [[nodiscard]] Bytes Encode() const;

    /// All the parts, moved by their matrices, as one mesh; sub-meshes of the same number become one.
    [[nodiscard]] static Mesh Combine(std::span<const Placed> parts);

    [[nodiscard]] const std::vector<Vertex>& Vertices() const { return vertices; }
    [[nodiscard]] const std::vector<SubMesh>& SubMeshes() const { return subMeshes; }
    [[nodiscard]] int VertexCount() const { return static_cast<int>(vertices.size()); }
    /// Studs included; always up to date.
    [[nodiscard]] const Bounds& LocalBounds() const;

    // Finish with the reference before the mesh is next drawn or measured.
    [[nodiscard]] std::vector<Vertex>& EditVertices();
    [[nodiscard]] std::vector<SubMesh>& EditSubMeshes();
    void Clear();

    /// Differs between any two states of any two meshes, but for a copy that neither side has edited.
    [[nodiscard]] std::uint64_t Revision() const { return revision; }

private:
    friend class GpuMesh;

    static std::uint64_t NextRevision();
    void MarkEdited();

    std::vector<Vertex> vertices;
    std::vector<SubMesh> subMeshes;
    std::uint64_t revision = NextRevision();
    mutable std::optional<Bounds> bounds;
    mutable std::shared_ptr<GpuMesh> gpu;
};

}  // namespace kv
