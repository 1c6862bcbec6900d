#pragma once

#include <glm/mat3x3.hpp>

#include "platform/math/Geometry.h"

namespace kv {

class ConvexHull;
using Mat3 = glm::mat3;

/// A box or a convex hull, placed in some space.
struct Shape {
    Vec3 center = kZero;               ///< Of the box, or of the box around the hull.
    Mat3 axes = Mat3(1);               ///< Columns: its right, up and forward.
    Vec3 halfSize = kZero;             ///< Along `axes`.
    const ConvexHull* hull = nullptr;  ///< Null for a box.

    [[nodiscard]] Bounds WorldBounds() const;
    /// The axis-aligned box around the oriented one: for a hull, quicker and looser than WorldBounds.
    [[nodiscard]] Bounds LooseBounds() const {
        return {center,
                glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z};
    }
    [[nodiscard]] Vec3 ToLocal(Vec3 point) const { return (point - center) * axes; }
    /// Turned about the origin, then moved.
    [[nodiscard]] Shape Transformed(Vec3 offset, const Mat3& turn) const {
        return {offset + turn * center, turn * axes, halfSize, hull};
    }
};

}  // namespace kv
