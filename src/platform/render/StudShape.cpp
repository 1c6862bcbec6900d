#include "platform/render/StudShape.h"

#include <array>

namespace kv::StudShape {
namespace {

/// In uv.x, by which shaders know a stud; uv.y runs from its foot to its top.
constexpr float kStudMark = -1;

/// A circle of vertices; its measures are fractions of the stud's.
struct Ring {
    float radius;
    float height;
    float tilt;   ///< Degrees from the stud's axis to the normal.
    bool joined;  ///< By a band of triangles, to the ring before.
};

constexpr std::array kBevelled{Ring{1, 0, 90, false}, Ring{1, 0.84f, 86, true}, Ring{0.87f, 1, 0, true}};
constexpr std::array kSharp{Ring{1, 0, 90, false}, Ring{1, 1, 72, true}, Ring{1, 1, 14, false}};

struct Detail {
    float leastPixels;
    int sides;
    std::span<const Ring> rings;
};

constexpr std::array<Detail, kHidden> kShapes{
    {{20, 20, kBevelled}, {9, 12, kSharp}, {4.5f, 8, kSharp}, {2.6f, 6, kSharp}, {1.5f, 4, kSharp}}};

}  // namespace

int DetailFor(float radiusInPixels) {
    int detail = 0;
    while (detail < kHidden && radiusInPixels < kShapes[detail].leastPixels) ++detail;
    return detail;
}

void Append(const Vertex& stud, int detail, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& triangles) {
    if (detail == kHidden) return;
    const auto& [leastPixels, sides, rings] = kShapes[detail];
    const Vec3 axis = stud.normal;
    const Vec3 across = Normalized(Cross(axis, std::abs(axis.z) < 0.9f ? kForward : kRight));
    const Vec3 along = Cross(axis, across);
    const float step = 2 * kPi / static_cast<float>(sides);
    // The polygon gets the area of the circle, so that a change of detail does not change the stud's weight.
    const float radius = stud.uv.x * std::sqrt(step / std::sin(step));

    std::uint32_t first = 0;
    for (const Ring& ring : rings) {
        first = static_cast<std::uint32_t>(vertices.size());
        const float height = ring.height * stud.uv.y;
        const Vec2 tilt(std::sin(Radians(ring.tilt)), std::cos(Radians(ring.tilt)));
        for (int i = 0; i < sides; ++i) {
            const float angle = step * (static_cast<float>(i) + 0.5f);
            const Vec3 out = across * std::cos(angle) + along * std::sin(angle);
            vertices.push_back({stud.position + out * (radius * ring.radius) + axis * height,
                                out * tilt.x + axis * tilt.y,
                                {kStudMark, ring.height},
                                stud.color,
                                Vec4(kNoEdge)});
            if (!ring.joined) continue;
            const std::uint32_t here = first + i;
            const std::uint32_t next = first + (i + 1) % sides;
            triangles.insert(triangles.end(), {here, here - sides, next - sides, here, next - sides, next});
        }
    }
    for (int i = 2; i < sides; ++i) triangles.insert(triangles.end(), {first, first + i - 1, first + i});
}

}  // namespace kv::StudShape
