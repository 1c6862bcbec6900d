/*
 * Builds convex hulls with Bullet's hull computer and measures their planes, volume and centroid.
 * Of keeps the computer's faces and edges but takes the vertices from the given points. Measure
 * then moves those vertices to the centre of their bounds and derives the rest, so it has to run
 * after every change to them, as it does in Scaled, which keeps the faces and edges as they are.
 */
#include "platform/physics/ConvexHull.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <array>
#include <limits>

#include "platform/core/Log.h"

namespace kv {
namespace {

constexpr float kLeastVolume = 1e-7f;

/// Twice the face's area, along its normal.
Vec3 AreaVector(const ConvexHull::Face& face, const std::vector<Vec3>& vertices) {
    // Fans the face into triangles from its first corner. A unit square gives two cross products
    // of length 1, so 2 for an area of 1.
    const Vec3 first = vertices[face.corners[0]];
    Vec3 sum = kZero;
    for (std::size_t i = 2; i < face.corners.size(); ++i) {
        sum += Cross(vertices[face.corners[i - 1]] - first, vertices[face.corners[i]] - first);
    }
    return sum;
}

}  // namespace

std::shared_ptr<const ConvexHull> ConvexHull::Of(std::span<const Vec3> points) {
    // An empty list stops here too, before the first point is read below.
    if (points.size() < 4 || !std::ranges::all_of(points, [](Vec3 point) { return IsFinite(point); })) {
        Log::Error("A convex hull needs four or more finite points");
        return nullptr;
    }
    btConvexHullComputer computer;
    computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

    // The computer rounds coordinates to a grid, so only its topology is kept.
    auto hull = std::make_shared<ConvexHull>();
    for (int i = 0; i < computer.vertices.size(); ++i) {
        hull->vertices.push_back(points[computer.original_vertex_index[i]]);
    }
    std::vector<int> faceOfEdge(computer.edges.size());
    const auto indexOf = [&](const btConvexHullComputer::Edge* edge) { return edge - &computer.edges[0]; };
    for (int i = 0; i < computer.faces.size(); ++i) {
        Face& face = hull->faces.emplace_back();
        const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[i]];
        const btConvexHullComputer::Edge* edge = first;
        do {
            face.corners.push_back(edge->getSourceVertex());
            faceOfEdge[indexOf(edge)] = i;
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
    }
    for (int i = 0; i < computer.edges.size(); ++i) {
        const btConvexHullComputer::Edge& edge = computer.edges[i];
        // The computer stores each edge as two opposite halves. Of 2 to 5 and 5 to 2 only the
        // first is kept, and its reverse supplies the second face.
        if (edge.getSourceVertex() > edge.getTargetVertex()) continue;
        hull->edges.push_back({edge.getSourceVertex(), edge.getTargetVertex(), faceOfEdge[i],
                               faceOfEdge[indexOf(edge.getReverseEdge())]});
    }
    hull->Measure();
    if (hull->volume < kLeastVolume) {
        Log::Error("The points of a convex hull lie in one plane");
        return nullptr;
    }
    return hull;
}

const ConvexHull& ConvexHull::Cube() {
    static const std::shared_ptr<const ConvexHull> cube = [] {
        std::array<Vec3, 8> corners{};
        for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1};
        return Of(corners);
    }();
    return *cube;
}

std::shared_ptr<const ConvexHull> ConvexHull::Scaled(Vec3 scale) const {
    auto scaled = std::make_shared<ConvexHull>(*this);
    // Back to the space of the given points first, so that the scale works from their origin: with
    // the centre at 2, a vertex at 1 scaled by 3 goes to 9.
    for (Vec3& vertex : scaled->vertices) vertex = (vertex + bounds.center) * scale;
    scaled->Measure();
    return scaled;
}

void ConvexHull::Measure() {
    Vec3 min = vertices[0];
    Vec3 max = vertices[0];
    for (const Vec3 vertex : vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    bounds = Bounds::FromMinMax(min, max);
    Vec3 inside = kZero;
    for (Vec3& vertex : vertices) {
        vertex -= bounds.center;
        inside += vertex / static_cast<float>(vertices.size());
    }

    volume = 0;
    Vec3 moment = kZero;
    for (Face& face : faces) {
        const Vec3 first = vertices[face.corners[0]] - inside;
        const Vec3 area = AreaVector(face, vertices);
        // Rounding can leave a sliver with no area; any plane that touches the hull will do for it.
        const Vec3 normal = SqrLength(area) > 1e-16f ? glm::normalize(area) : Normalized(first);
        // Pointing away from the inner point keeps normals outwards even when a negative scale has
        // reversed the order of the corners.
        face.normal = Dot(normal, first) < 0 ? -normal : normal;
        face.offset = std::numeric_limits<float>::lowest();
        // Taking the furthest vertex means that none lies outside the plane, even where the
        // corners of a face are not quite level.
        for (const Vec3 vertex : vertices) face.offset = std::max(face.offset, Dot(face.normal, vertex));

        for (std::size_t i = 2; i < face.corners.size(); ++i) {
            const Vec3 second = vertices[face.corners[i - 1]] - inside;
            const Vec3 third = vertices[face.corners[i]] - inside;
            // The inner point and the triangles of all faces split the hull into tetrahedra. For
            // the cube from -1 to 1 these are 12 of 2/3 each, 8 in all.
            const float tetrahedron = std::abs(Dot(first, Cross(second, third))) / 6;
            volume += tetrahedron;
            // The fourth corner is the inner point, here the origin, so the centroid is a quarter
            // of the other three's sum.
            moment += (first + second + third) * (tetrahedron / 4);
        }
    }
    // A hull scaled flat has no volume to divide by and falls back to the mean of its vertices.
    centroid = volume > 0 ? inside + moment / volume : inside;
}

}  // namespace kv
