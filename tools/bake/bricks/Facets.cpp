/*
 * Turns point sets and prisms into convex facets for the mesh builder. HullFacets keeps the planes
 * through three points that have no point in front of them; PrismFacets cuts the outline into
 * convex caps and adds one side for each outline edge. Facets from both paths pass through Facing,
 * which settles the winding from an outward direction. A prism's outline is first made
 * anticlockwise, because the ear test and the side normals both depend on that.
 */
#include "bake/bricks/Facets.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "bake/bricks/BrickUnits.h"

namespace kv::bake {
namespace {

using Outline = std::vector<OutlinePoint>;

/// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // The result is twice the signed area of the triangle: (0,0), (1,0), (1,1) gives 1, and the
    // same points backwards give -1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Facet Facing(Vec3 outward, Facet facet) {
    const std::vector<Vec3>& c = facet.corners;
    Vec3 area = kZero;
    // The cross products of a fan from corner 0 add up to a vector square to the facet. If it
    // points against `outward`, the corners run the wrong way round.
    for (std::size_t i = 2; i < c.size(); ++i) area += Cross(c[i - 1] - c[0], c[i] - c[0]);
    if (Dot(area, outward) < 0) facet.Flip();
    return facet;
}

/// The points in a plane that has none in front of it, in order round their middle; else none.
std::vector<Vec3> SupportingFace(std::span<const Vec3> points, const Plane& plane) {
    std::vector<Vec3> face;
    for (const Vec3 point : points) {
        const float height = plane.SignedDistance(point);
        // One point in front rules the plane out, as the hull would then reach past it. Points
        // within kSameLength on either side count as lying in it.
        if (height > kSameLength) return {};
        if (height > -kSameLength) face.push_back(point);
    }
    // The plane passes through one of the points, so `face` has at least that one and the division
    // is sound.
    const Vec3 middle = std::accumulate(face.begin(), face.end(), kZero) / static_cast<float>(face.size());
    const Vec3 u = face.front() - middle;
    const Vec3 v = Cross(plane.normal, u);
    // u and v are square to each other and equally long, so atan2 gives the true angle round the
    // middle. Which way the order runs does not matter, since Facing corrects it.
    std::ranges::sort(face, {}, [&](Vec3 point) { return std::atan2(Dot(point - middle, v), Dot(point - middle, u)); });
    return face;
}

Outline Anticlockwise(Outline outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        area += Turn(outline[0].position, outline[i - 1].position, outline[i].position);
    }
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Cuts an anticlockwise outline into convex pieces, as lists of point numbers: triangles come off until the rest is
/// convex.
class OutlineCutter {
public:
    explicit OutlineCutter(const Outline& outline) : outline(outline), rest(outline.size()) {
        std::iota(rest.begin(), rest.end(), 0);
    }

    std::vector<std::vector<std::size_t>> Cut() {
        std::vector<std::vector<std::size_t>> pieces;
        // Each round removes one point and three points count as convex, so the loop ends. The L
        // shape (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) loses triangles 0 1 2 and 0 2 3, and the
        // rest, 0 3 4 5, is convex.
        while (!RestIsConvex()) {
            const std::size_t ear = FindEar();
            const std::array<std::size_t, 3> triangle = CornerAt(ear);
            pieces.emplace_back(triangle.begin(), triangle.end());
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(ear));
        }
        pieces.push_back(rest);
        return pieces;
    }

private:
    static constexpr float kStraight = 1e-5f;

    [[nodiscard]] std::array<std::size_t, 3> CornerAt(std::size_t i) const {
        return {rest[(i + rest.size() - 1) % rest.size()], rest[i], rest[(i + 1) % rest.size()]};
    }
    [[nodiscard]] float TurnOf(std::size_t a, std::size_t b, std::size_t c) const {
        return Turn(outline[a].position, outline[b].position, outline[c].position);
    }

    [[nodiscard]] bool RestIsConvex() const {
        for (std::size_t i = 0; rest.size() > 3 && i < rest.size(); ++i) {
            const auto [a, b, c] = CornerAt(i);
            if (TurnOf(a, b, c) < -kStraight) return false;
        }
        return true;
    }

    [[nodiscard]] bool IsEar(std::size_t a, std::size_t b, std::size_t c) const {
        // An ear turns left and has no other remaining point inside it or on its edge; cutting
        // across such a point would make pieces overlap or touch wrongly.
        return TurnOf(a, b, c) > kStraight && std::ranges::none_of(rest, [&](std::size_t p) {
                   return p != a && p != b && p != c &&
                          std::min({TurnOf(a, b, p), TurnOf(b, c, p), TurnOf(c, a, p)}) > -kStraight;
               });
    }

    [[nodiscard]] std::size_t FindEar() const {
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const auto [a, b, c] = CornerAt(i);
            if (IsEar(a, b, c)) return i;
        }
        return 0;
    }

    const Outline& outline;
    std::vector<std::size_t> rest;
};

void AddCaps(const Prism& prism, const Outline& outline, std::vector<Facet>& facets) {
    for (const std::vector<std::size_t>& piece : OutlineCutter(outline).Cut()) {
        for (const auto& [along, other] : {std::pair(prism.from, prism.to), std::pair(prism.to, prism.from)}) {
            Facet cap{.seams = MeshBuilder::kNoSeams};
            for (std::size_t i = 0; i < piece.size(); ++i) {
                cap.corners.push_back(OnAxis(prism.axis, outline[piece[i]].position, along));
                // Bit i stands for the edge from corner i to the next. Only edges of the outline
                // itself are seams, not the cuts between pieces: in piece 0 1 2 of six points,
                // edges 0-1 and 1-2 are marked and 2-0 is not.
                const bool onOutline = (piece[i] + 1) % outline.size() == piece[(i + 1) % piece.size()];
                if (onOutline) cap.seams |= 1U << i;
            }
            // The direction from the other end to this one is outward for this cap, even when
            // `from` is greater than `to`.
            facets.push_back(Facing(OnAxis(prism.axis, {0, 0}, along - other), std::move(cap)));
        }
    }
}

void AddSides(const Prism& prism, const Outline& outline, std::vector<Facet>& facets) {
    const std::size_t count = outline.size();
    const auto sideNormal = [&](std::size_t side) {
        const Vec2 run = outline[(side + 1) % count].position - outline[side % count].position;
        // On an anticlockwise outline the outside lies to the right of each edge, so the run is
        // turned a quarter clockwise: (1,0) gives (0,-1).
        return OnAxis(prism.axis, Normalized(Vec2(run.y, -run.x)), 0);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const OutlinePoint& a = outline[i];
        const OutlinePoint& b = outline[(i + 1) % count];
        const Vec3 normal = sideNormal(i);
        // A smooth point gets the mean direction of the two sides that meet there, so both sides
        // shade alike along that edge. Adding count - 1 steps back one side without going below
        // zero.
        const Vec3 atA = a.smooth ? Normalized(normal + sideNormal(i + count - 1)) : normal;
        const Vec3 atB = b.smooth ? Normalized(normal + sideNormal(i + 1)) : normal;
        // Edges 1 and 3 border the caps and stay seams. Edge 0 runs along a and edge 2 along b,
        // and each is a seam only where its point is not smooth.
        Facet side{{OnAxis(prism.axis, a.position, prism.from), OnAxis(prism.axis, a.position, prism.to),
                    OnAxis(prism.axis, b.position, prism.to), OnAxis(prism.axis, b.position, prism.from)},
                   {atA, atA, atB, atB},
                   0b1010U | (a.smooth ? 0U : 0b0001U) | (b.smooth ? 0U : 0b0100U)};
        facets.push_back(Facing(normal, std::move(side)));
    }
}

}  // namespace

void Facet::Flip() {
    // Corner 0 stays in place, so corners 0 1 2 3 become 0 3 2 1. The normals must be reversed in
    // the same way to stay with their corners.
    std::reverse(corners.begin() + 1, corners.end());
    if (!normals.empty()) std::reverse(normals.begin() + 1, normals.end());
    MeshBuilder::Seams flipped = MeshBuilder::kNoSeams;
    // Edge i ends up as edge count - 1 - i: of four, the edge 0-1 was bit 0 and is now the last
    // one, bit 3.
    for (std::size_t i = 0; i < corners.size(); ++i) flipped |= (seams >> i & 1U) << (corners.size() - 1 - i);
    seams = flipped;
}

std::vector<Facet> HullFacets(std::span<const Vec3> points) {
    std::vector<Facet> facets;
    std::vector<Vec3> found;
    const auto tryPlane = [&](Vec3 normal, Vec3 point) {
        if (normal == kZero) return;
        // A face with more than three points turns up once for each triple in it, four times for a
        // box side. A convex solid has only one outer plane in any direction, so comparing normals
        // is enough to drop the repeats.
        if (std::ranges::any_of(found, [&](Vec3 other) { return Distance(other, normal) < 10 * kSameLength; })) return;
        std::vector<Vec3> face = SupportingFace(points, Plane::Through(normal, point));
        if (face.empty()) return;
        found.push_back(normal);
        facets.push_back(Facing(normal, {std::move(face)}));
    };
    for (std::size_t a = 0; a < points.size(); ++a) {
        for (std::size_t b = a + 1; b < points.size(); ++b) {
            for (std::size_t c = b + 1; c < points.size(); ++c) {
                const Vec3 normal = Normalized(Cross(points[b] - points[a], points[c] - points[a]));
                tryPlane(normal, points[a]);
                // The order of three points does not tell which side is outside, so both are
                // tried.
                tryPlane(-normal, points[a]);
            }
        }
    }
    return facets;
}

std::vector<Facet> PrismFacets(const Prism& prism) {
    const Outline outline = Anticlockwise(prism.outline);
    std::vector<Facet> facets;
    AddCaps(prism, outline, facets);
    AddSides(prism, outline, facets);
    return facets;
}

}  // namespace kv::bake
