/*
 * Holds the vector and scalar helpers whose edge cases need care: lengths near zero, wrap-around,
 * NaN and overshoot.
 */
#include "platform/math/Vector.h"

#include <algorithm>

namespace kv {
namespace {

constexpr float kNearZero = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector v) {
    const float length = Length(v);
    return length > kNearZero ? v / length : Vector(0);
}

}  // namespace

int RoundToInt(float value) {
    constexpr float kLargest = 2147483520.0f;  // The last float below 2^31.
    // Clamp lets a NaN through, and casting one or an out-of-range float to int is undefined, so
    // both are dealt with first.
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(Clamp(value, -kLargest, kLargest)));
}

float Repeat(float value, float length) {
    const float rest = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped by 360 gives 360, which becomes 0. A NaN
    // fails both tests and gives 0 too.
    return rest >= 0 && rest < length ? rest : 0;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}

float Angle(Vec3 from, Vec3 to) {
    if (Length(from) <= kNearZero || Length(to) <= kNearZero) return 0;
    // Both arguments grow with the two lengths, so neither vector needs normalising.
    return Degrees(std::atan2(Length(Cross(from, to)), Dot(from, to)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(Cross(from, to), axis) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const Vec3 offset = current - target;
    const Vec3 drift = (velocity + omega * offset) * deltaTime;
    const Vec3 nextOffset = (offset + drift) * decay;
    // The offset has changed sides, so this step passed the target: stop there and drop the speed
    // that would carry it on.
    if (Dot(offset, nextOffset) < 0) {
        velocity = kZero;
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + nextOffset;
}

}  // namespace kv
