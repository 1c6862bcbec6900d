#pragma once

#include <optional>

#include "platform/math/Rotation.h"

namespace kv {

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward;  ///< Unit length.

    [[nodiscard]] Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vec3 normal = kUp;  ///< Unit length.
    float distance = 0;

    [[nodiscard]] static Plane Through(Vec3 normal, Vec3 point);
    /// Positive on the side that the normal points to.
    [[nodiscard]] float SignedDistance(Vec3 point) const { return Dot(normal, point) + distance; }
    /// Where the ray's line meets the plane: negative behind the origin, none when they are parallel.
    [[nodiscard]] std::optional<float> Intersect(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center = kZero;
    Vec3 extents = kZero;  ///< Half the size.

    [[nodiscard]] static Bounds FromSize(Vec3 center, Vec3 size) { return {center, size * 0.5f}; }
    [[nodiscard]] static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    [[nodiscard]] Vec3 Min() const { return center - extents; }
    [[nodiscard]] Vec3 Max() const { return center + extents; }
    [[nodiscard]] Vec3 Size() const { return extents * 2.0f; }
    [[nodiscard]] bool Contains(Vec3 point) const;
    [[nodiscard]] bool Intersects(const Bounds& other) const;
    [[nodiscard]] Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
    /// The axis-aligned box around this one once `matrix` has moved it.
    [[nodiscard]] Bounds Transformed(const Mat4& matrix) const;

    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
};

/// From its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace kv
