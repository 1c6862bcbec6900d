#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/math/Geometry.h"

namespace kv {

/// The convex hull of a list of points, without any margin. Build it once and share it between colliders.
class ConvexHull {
public:
    struct Face {
        Vec3 normal = kUp;         ///< Outwards.
        float offset = 0;          ///< Of its plane along the normal.
        std::vector<int> corners;  ///< In order round the face.
    };
    struct Edge {
        int from = 0;
        int to = 0;
        int faceA = 0;
        int faceB = 0;
    };

    /// Inner and repeated points do no harm. Null, and logged, when a point is not finite or all lie in one plane.
    [[nodiscard]] static std::shared_ptr<const ConvexHull> Of(std::span<const Vec3> points);
    /// From -1 to 1 on every axis.
    [[nodiscard]] static const ConvexHull& Cube();

    [[nodiscard]] std::shared_ptr<const ConvexHull> Scaled(Vec3 scale) const;

    /// In the space of the given points.
    [[nodiscard]] const Bounds& LocalBounds() const { return bounds; }
    /// Relative to the centre of LocalBounds.
    [[nodiscard]] const std::vector<Vec3>& Vertices() const { return vertices; }
    [[nodiscard]] const std::vector<Face>& Faces() const { return faces; }
    [[nodiscard]] const std::vector<Edge>& Edges() const { return edges; }
    [[nodiscard]] float Volume() const { return volume; }
    /// Relative to the centre of LocalBounds.
    [[nodiscard]] Vec3 Centroid() const { return centroid; }

private:
    void Measure();

    Bounds bounds;
    std::vector<Vec3> vertices;
    std::vector<Face> faces;
    std::vector<Edge> edges;
    float volume = 0;
    Vec3 centroid = kZero;
};

}  // namespace kv
