/*
 * Clips polygons to a rectangle and a list of cuts, then gathers them as triangles that share a
 * texture. Add works on a copy in `corners`, which Apply trims by one half-plane at a time. Clip
 * and cuts take effect at Add, so changing them later leaves gathered polygons alone. The last
 * ones are drawn only by a call to Flush, and their texture must live until then.
 */
#include "platform/gui/draw/Batch.h"

#include <algorithm>

namespace kv {

void Batch::Add(const Texture& polygonTexture, std::span<const OverlayVertex> polygon) {
    corners.assign(polygon.begin(), polygon.end());
    if (!std::ranges::all_of(polygon, [this](const OverlayVertex& corner) { return clip.Contains(corner.position); })) {
        for (const Vec2 inwards : {Vec2(1, 0), Vec2(0, 1)}) {
            Apply({clip.Min(), inwards});
            Apply({clip.Max(), -inwards});
        }
    }
    for (const Cut& cut : cuts) Apply(cut);
    if (corners.size() < 3) return;

    // Must come before the assignment, since Flush draws with the texture stored so far.
    if (texture != &polygonTexture) Flush();
    texture = &polygonTexture;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan from the first corner, which suits a convex polygon: corners 0 to 3 give (0, 1, 2) and
    // (0, 2, 3).
    for (std::uint32_t last = first + 2; last < vertices.size(); ++last) {
        triangles.insert(triangles.end(), {first, last - 1, last});
    }
}

void Batch::Apply(const Cut& cut) {
    kept.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const OverlayVertex& from = corners[i];
        const OverlayVertex& to = corners[(i + 1) % corners.size()];
        const float fromSide = Dot(from.position - cut.point, cut.normal);
        const float toSide = Dot(to.position - cut.point, cut.normal);
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide >= 0) == (toSide >= 0)) continue;
        // The signs differ here, so the divisor is not zero. Sides of 3 and -1 give t = 0.75,
        // three quarters of the way to `to`.
        const float t = fromSide / (fromSide - toSide);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    corners.swap(kept);
}

void Batch::Flush() {
    if (!triangles.empty()) Graphics::DrawOverlay({.vertices = vertices, .triangles = triangles, .texture = texture});
    vertices.clear();
    triangles.clear();
}

}  // namespace kv
