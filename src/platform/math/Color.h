/*
 * Holds a colour as four floats and works on it channel by channel, alpha included, without
 * clamping.
 */
#pragma once

#include "platform/math/Vector.h"

namespace kv {

/// Display values from 0 to 1, not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    [[nodiscard]] static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // 255 becomes 1 and 51 becomes 0.2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] constexpr Vec4 ToVec4() const { return {r, g, b, a}; }

    bool operator==(const Color&) const = default;
    // Alpha is added too: two opaque colours give an alpha of 2.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Its colour is black, so a fade towards it also darkens; WithAlpha(0) keeps the colour.
inline constexpr Color kTransparent{0, 0, 0, 0};

constexpr Color Lerp(Color x, Color y, float t) {
    return {Lerp(x.r, y.r, t), Lerp(x.g, y.g, t), Lerp(x.b, y.b, t), Lerp(x.a, y.a, t)};
}

}  // namespace kv
