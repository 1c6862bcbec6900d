#pragma once

#include <span>

#include "platform/render/Mesh.h"

namespace kv {

/// Puts a mesh together from faces, and works out their normals and edge distances. Corners go clockwise as seen from
/// the front.
class MeshBuilder {
public:
    /// Bit i draws a seam along the side from corner i to the next.
    using Seams = std::uint32_t;
    static constexpr Seams kAllSeams = ~Seams{0};
    static constexpr Seams kNoSeams = 0;

    // These apply to what is added from now on.
    Color color = kWhite;
    Vec2 uv{0, 0};      ///< Of every vertex but the studs.
    Mat4 transform{1};  ///< Turns and moves only.
    std::size_t subMesh = 0;

    /// A flat convex face. With more than four seams it costs one triangle a side.
    void Polygon(std::span<const Vec3> corners, Seams seams = kAllSeams);
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Seams seams = kAllSeams);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Seams seams = kAllSeams);
    /// A piece of a curved surface, with three or four corners and a normal for each.
    void SmoothPolygon(std::span<const Vec3> corners, std::span<const Vec3> normals, Seams seams);
    void Box(const Bounds& box);
    /// Spins a profile of (radius, y) points about the y axis. Run it from the top down on the outside. Where it bends
    /// by more than 40 degrees there is a crease with a seam; elsewhere it is smooth.
    void Lathe(std::span<const Vec2> profile, int sides);
    /// One vertex that is drawn as a capped cylinder; see SubMesh::studs.
    void Stud(Vec3 foot, Vec3 axis, float radius, float height);

    // For anything else.
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec4 edges = Vec4(kNoEdge));
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    [[nodiscard]] int VertexCount() const { return static_cast<int>(vertices.size()); }
    [[nodiscard]] Mesh Build() const { return {vertices, subMeshes}; }

private:
    SubMesh& Current();
    void Fan(std::span<const Vec3> corners, Vec3 normal, Seams seams);

    std::vector<Vertex> vertices;
    std::vector<SubMesh> subMeshes;
};

}  // namespace kv
