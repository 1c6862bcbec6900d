#pragma once

#include "platform/physics/Shape.h"

namespace kv {

/// What impulses need to know of a body, and what they change. All in world space.
struct Motion {
    Vec3 center = kZero;  ///< Of mass.
    Vec3 velocity = kZero;
    Vec3 spin = kZero;         ///< Radians a second.
    Vec3 inverseMass = kZero;  ///< Per axis: 0 where it is frozen.
    Mat3 inverseInertia = Mat3(0);

    [[nodiscard]] Vec3 VelocityAt(Vec3 point) const { return velocity + Cross(spin, point - center); }

    void ApplyImpulse(Vec3 impulse, Vec3 point) {
        velocity += impulse * inverseMass;
        spin += inverseInertia * Cross(point - center, impulse);
    }

    /// The speed that `point` gains along `direction` from a unit impulse there.
    [[nodiscard]] float Response(Vec3 direction, Vec3 point) const {
        const Vec3 lever = Cross(point - center, direction);
        return Dot(direction, direction * inverseMass) + Dot(lever, inverseInertia * lever);
    }
};

}  // namespace kv
