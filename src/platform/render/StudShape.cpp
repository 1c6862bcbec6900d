#include "platform/render/StudShape.h"

#include <algorithm>
#include <array>

namespace kv::StudShape {
namespace {

/// In uv.x, by which shaders know a stud; uv.y runs from its foot to its top.
constexpr float kStudMark = -1;
/// An edge distance at which the rim catches the light, but shows no seam.
constexpr float kRim = 0.035f;

/// A circle of vertices; its radius and height are fractions of the stud's.
struct Ring {
    float radius;
    float height;
    float tilt;  ///< Degrees from the stud's axis to the normal.
    float edge;
    bool joined;  ///< By a band of triangles, to the ring before.
};

constexpr std::array kBevelled{Ring{1, 0, 90, 0.3f, false}, Ring{1, 0.86f, 86, 0.07f, true},
                               Ring{0.9f, 1, 4, kRim, true}};
constexpr std::array kRimmed{Ring{1, 0, 90, kNoEdge, false}, Ring{1, 1, 76, kNoEdge, true}, Ring{1, 1, 6, kRim, false}};
constexpr std::array kPlain{Ring{1, 0, 90, kNoEdge, false}, Ring{1, 1, 80, kNoEdge, true},
                            Ring{1, 1, 8, kNoEdge, false}};

struct Detail {
    float leastPixels;
    std::uint32_t sides;
    std::span<const Ring> rings;
};

constexpr std::array<Detail, kHidden> kShapes{
    {{22, 20, kBevelled}, {11, 12, kRimmed}, {5.5f, 8, kPlain}, {3, 6, kPlain}, {2, 4, kPlain}}};

void AddRing(const Vertex& stud, const Ring& ring, std::uint32_t sides, std::vector<Vertex>& vertices) {
    const Vec3 axis = stud.normal;
    const Vec3 across = Normalized(Cross(axis, std::abs(axis.z) < 0.9f ? kForward : kRight));
    const Vec3 along = Cross(axis, across);
    const float step = 2 * kPi / static_cast<float>(sides);
    // The polygon gets the area of the circle, so that a change of detail does not change the stud's weight.
    const float radius = ring.radius * stud.uv.x * std::sqrt(step / std::sin(step));
    const Vec3 center = stud.position + axis * (ring.height * stud.uv.y);
    for (std::uint32_t i = 0; i < sides; ++i) {
        const float angle = step * (static_cast<float>(i) + 0.5f);
        const Vec3 out = across * std::cos(angle) + along * std::sin(angle);
        const Vec3 normal = out * std::sin(Radians(ring.tilt)) + axis * std::cos(Radians(ring.tilt));
        vertices.push_back({center + out * radius, normal, {kStudMark, ring.height}, stud.color, Vec4(ring.edge)});
    }
}

}  // namespace

int DetailFor(float radiusInPixels) {
    int detail = 0;
    while (detail < kHidden && radiusInPixels < kShapes[detail].leastPixels) ++detail;
    return detail;
}

float LeadRadius(const Mesh& mesh) {
    for (const SubMesh& part : mesh.SubMeshes()) {
        if (!part.studs.empty()) return mesh.Vertices()[part.studs.front()].uv.x;
    }
    return 0;
}

// The lead stud covers fewer pixels than the next finer detail asks for; with no finer detail there is no such bound.
// A thin stud is never left out for its width alone, since a long one, such as a lamp's post, still shows as a line;
// and a rod longer than it is wide keeps the lead's sides, whose facets would show as stripes along it.
int DetailBeside(int detail, const Vertex& stud, float leadRadius) {
    const float ratio = stud.uv.x / leadRadius;
    if (detail == 0 || detail == kHidden || ratio >= 1 || stud.uv.y > stud.uv.x) return detail;
    return std::clamp(DetailFor(ratio * kShapes[detail - 1].leastPixels), detail, kHidden - 1);
}

void Append(const Vertex& stud, int detail, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& triangles) {
    if (detail == kHidden) return;
    const auto& [leastPixels, sides, rings] = kShapes[detail];
    std::uint32_t first = 0;
    for (const Ring& ring : rings) {
        first = static_cast<std::uint32_t>(vertices.size());
        AddRing(stud, ring, sides, vertices);
        for (std::uint32_t i = 0; ring.joined && i < sides; ++i) {
            const std::uint32_t here = first + i;
            const std::uint32_t next = first + (i + 1) % sides;
            triangles.insert(triangles.end(), {here, here - sides, next - sides, here, next - sides, next});
        }
    }

    if (rings.back().edge == kNoEdge) {
        for (std::uint32_t i = 2; i < sides; ++i) triangles.insert(triangles.end(), {first, first + i - 1, first + i});
        return;
    }
    // The rim's light must fade towards a vertex in the middle.
    vertices.push_back(
        {stud.position + stud.normal * stud.uv.y, stud.normal, {kStudMark, 1}, stud.color, Vec4(stud.uv.x)});
    for (std::uint32_t i = 0; i < sides; ++i) {
        triangles.insert(triangles.end(), {first + sides, first + i, first + (i + 1) % sides});
    }
}

}  // namespace kv::StudShape
