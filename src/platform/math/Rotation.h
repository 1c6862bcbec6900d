#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "platform/math/Vector.h"

namespace kv {

/// Mind that its constructor takes w first.
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y: yaw 90 looks along +x, pitch 90 looks straight down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The inverse of Euler, each angle in [0, 360). Looking straight up or down, z is 0.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
/// Takes +z to `forward` and +y as near to `up` as it can. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Of a unit quaternion.
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// A near-zero quaternion gives no rotation.
Quat Normalized(Quat rotation);
/// Takes the short way and is normalised; the factor is clamped to [0, 1].
Quat Lerp(Quat a, Quat b, float t);
/// The turn between two rotations, from 0 to 180.
float Angle(Quat a, Quat b);
bool IsFinite(Quat rotation);

/// Scales, then turns, then moves.
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale = kOne);

}  // namespace kv
