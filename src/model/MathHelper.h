#pragma once

#include <array>
#include <string>

#include "platform/math/Geometry.h"

namespace kv {

inline constexpr float kStudHeight = 0.25f;  ///< How far a brick sinks when it is connected.

/// Every comparison here is strict.
namespace MathHelper {

[[nodiscard]] inline bool Approximately(float a, float b, float threshold) {
    return std::abs(a - b) < threshold;
}
[[nodiscard]] inline bool Approximately(Vec3 a, Vec3 b, float sqrThreshold) {
    return SqrLength(a - b) < sqrThreshold;
}
[[nodiscard]] inline bool IsUp(Vec3 direction, float threshold) {
    return direction.y > threshold;
}
[[nodiscard]] inline Vec3 ZeroHeight(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Where the ray's line meets the plane, behind the origin if need be; the origin when they are parallel.
[[nodiscard]] Vec3 ScreenPointOnPlane(const Ray& ray, const Plane& plane);
[[nodiscard]] Vec3 ScreenPointOnPlaneY(const Ray& ray, float height);

/// From (+, +, +) to (-, -, -), z changing fastest.
[[nodiscard]] std::array<Vec3, 8> GetCorners(const Bounds& bounds);

/// Wraps into [min, max).
[[nodiscard]] int LoopClamp(int value, int min, int max);
[[nodiscard]] float LoopClamp(float value, float min, float max);

/// Minutes, seconds and hundredths: 75.5 gives "01:15:50".
[[nodiscard]] std::string ToStringTime(float seconds);

}  // namespace MathHelper

namespace FloatHelper {

constexpr float kDot360 = 0.9984f;

/// The dot product of two unit vectors says that they point the same way.
constexpr bool Dot360(float dot) {
    return dot > kDot360;
}
/// The opposite way.
constexpr bool Dot180(float dot) {
    return dot < -kDot360;
}

/// Brings an angle into [-180, 180] by at most ten whole turns.
[[nodiscard]] float Degree180(float degrees);

}  // namespace FloatHelper
}  // namespace kv
