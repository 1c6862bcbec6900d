#pragma once

#include <optional>

#include "platform/physics/Shape.h"

/// Exact tests on single shapes.
namespace kv::ShapeTests {

struct RayEntry {
    float distance = 0;
    Vec3 normal = kUp;
};

[[nodiscard]] inline bool Meet(const Bounds& a, const Bounds& b) {
    const Vec3 gap = glm::abs(a.center - b.center) - a.extents - b.extents;
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

/// Takes a hull for the box around it.
[[nodiscard]] bool BoxesOverlap(const Shape& a, const Shape& b);
[[nodiscard]] bool Overlap(const Shape& a, const Shape& b);
/// Whether the shape comes within `radius` of the segment.
[[nodiscard]] bool IsNear(const Shape& shape, Vec3 from, Vec3 to, float radius);
[[nodiscard]] bool Contains(const Shape& shape, Vec3 point, float tolerance);
/// None for a ray that starts inside.
[[nodiscard]] std::optional<RayEntry> Raycast(const Shape& shape, const Ray& ray, float maxDistance);

}  // namespace kv::ShapeTests
