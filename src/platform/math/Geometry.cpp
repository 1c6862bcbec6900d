/*
 * Plane and box tests, in which a point is treated as a box without size.
 */
#include "platform/math/Geometry.h"

#include <glm/vector_relational.hpp>

namespace kv {

Plane Plane::Through(Vec3 normal, Vec3 point) {
    // Distances come out in true units only with a unit normal.
    const Vec3 unit = Normalized(normal);
    return {unit, -Dot(unit, point)};
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    constexpr float kParallel = 1e-6f;
    const float approach = Dot(ray.direction, normal);
    if (std::abs(approach) < kParallel) return std::nullopt;
    // From height 2 straight down to a floor at 0: -2 / -1 = 2.
    return -SignedDistance(ray.origin) / approach;
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, kZero});
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that merely touch count as meeting.
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute values add up each axis's reach, whichever way it points.
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * extents.x + glm::abs(Vec3(matrix[1])) * extents.y +
                       glm::abs(Vec3(matrix[2])) * extents.z;
    return {Vec3(matrix * Vec4(center, 1)), reach};
}

void Bounds::Encapsulate(Vec3 point) {
    // A default Bounds is already the point at the origin, which stays inside however it grows.
    Encapsulate({point, kZero});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

}  // namespace kv
