/*
 * Small geometry, wrapping and formatting helpers that keep no state.
 */
#include "model/MathHelper.h"

#include <fmt/core.h>

namespace kv {

Vec3 MathHelper::ScreenPointOnPlane(const Ray& ray, const Plane& plane) {
    return ray.At(plane.Intersect(ray).value_or(0));
}

Vec3 MathHelper::ScreenPointOnPlaneY(const Ray& ray, float height) {
    return ScreenPointOnPlane(ray, {kUp, -height});
}

std::array<Vec3, 8> MathHelper::GetCorners(const Bounds& bounds) {
    std::array<Vec3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        // Bits 4, 2 and 1 of i flip x, y and z: i = 5 gives (-1, 1, -1).
        const Vec3 signs((i & 4) != 0 ? -1 : 1, (i & 2) != 0 ? -1 : 1, (i & 1) != 0 ? -1 : 1);
        corners[i] = bounds.center + bounds.extents * signs;
    }
    return corners;
}

int MathHelper::LoopClamp(int value, int min, int max) {
    const int span = max - min;
    // A remainder can be negative, hence the second step: -1 in [0, 4) gives -1, then 3. max must
    // be greater than min.
    return min + ((value - min) % span + span) % span;
}

float MathHelper::LoopClamp(float value, float min, float max) {
    return min + Repeat(value - min, max - min);
}

std::string MathHelper::ToStringTime(float seconds) {
    const float time = std::abs(seconds);
    const int whole = static_cast<int>(time);
    // Cuts off instead of rounding: 59.999 shows 59 and 99.
    return fmt::format("{:02}:{:02}:{:02}", whole / 60, whole % 60, static_cast<int>((time - whole) * 100));
}

float FloatHelper::Degree180(float degrees) {
    // The cap also ends the loop for values so large that taking off 360 no longer changes them.
    constexpr int kMaxTurns = 10;
    for (int turns = 0; turns < kMaxTurns && std::abs(degrees) > 180; ++turns)
        degrees -= std::copysign(360.0f, degrees);
    return degrees;
}

}  // namespace kv
