/*
 * Builds, blends and takes apart rotation quaternions, with angles in degrees. Angles enter
 * through Turn, which works in double and is rounded to float last, and EulerAngles reads them
 * back through ToPositiveDegrees. Input without a usable direction or length gives kNoRotation
 * instead of a division by almost nothing.
 */
#include "platform/math/Rotation.h"

namespace kv {
namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

/// Worked in double precision: quarter turns then come out as exact as a float can hold them.
glm::dquat Turn(double degrees, glm::dvec3 axis) {
    return glm::angleAxis(degrees / kDegreesPerRadian, axis);
}

float ToPositiveDegrees(double radians) {
    constexpr double kNoise = 1e-4;  // A hair below zero reads as 0, not as 359.9999.
    const double degrees = radians * kDegreesPerRadian;
    if (std::abs(degrees) < kNoise) return 0;
    return Repeat(static_cast<float>(degrees < 0 ? degrees + 360 : degrees), 360);
}

}  // namespace

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first. EulerAngles undoes exactly this order, so the two must
    // change together.
    return Quat(Turn(degrees.y, kUp) * Turn(degrees.x, kRight) * Turn(degrees.z, kForward));
}

Vec3 EulerAngles(Quat rotation) {
    constexpr double kAtPole = 1e-5;
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0];
    const glm::dvec3 up = axes[1];
    const glm::dvec3 forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // As level is never negative, pitch lands in 0 to 90 or 270 to 360: Euler(100, 0, 0) comes
    // back as (80, 180, 180), the same rotation.
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    // At the pole yaw and roll turn about the same line, so the whole turn is read from `right` as
    // yaw.
    if (level < kAtPole) return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : Quat(Turn(degrees, unit));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(Cross(up, z));
    // An `up` along z spans no plane with it, so world up is tried, then kRight when z itself is
    // vertical.
    if (x == kZero) x = Normalized(Cross(kUp, z));
    if (x == kZero) x = kRight;
    return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat Normalized(Quat rotation) {
    const float length = glm::length(rotation);
    return length > 1e-5f ? rotation / length : kNoRotation;
}

Quat Lerp(Quat a, Quat b, float t) {
    const float share = Clamp01(t);
    // b and -b are the same rotation; without the flip, a b near -a would cancel out halfway.
    return Normalized(a * (1 - share) + (glm::dot(a, b) < 0 ? -b : b) * share);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

bool IsFinite(Quat rotation) {
    return IsFinite(Vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w);
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace kv
