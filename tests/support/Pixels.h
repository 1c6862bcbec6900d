#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Image.h"

namespace kv {

[[nodiscard]] inline float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

/// The largest difference in any channel.
[[nodiscard]] inline float Difference(Color a, Color b) {
    const Vec4 apart = glm::abs(a.ToVec4() - b.ToVec4());
    return std::max({apart.r, apart.g, apart.b, apart.a});
}

[[nodiscard]] inline testing::AssertionResult Shows(Color seen, Color wanted, float tolerance = 0.02f) {
    if (Difference(seen, wanted) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shows " << seen.r << ' ' << seen.g << ' ' << seen.b << ' ' << seen.a;
}

/// The pixel of a camera's picture on which a point of the world falls.
[[nodiscard]] inline Color PixelAt(const Image& picture, const Camera& camera, Vec3 world) {
    const Vec3 point = camera.WorldToScreen(world);
    return picture.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace kv
