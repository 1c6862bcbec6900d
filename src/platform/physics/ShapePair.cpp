/*
 * Finds how two convex solids lie to each other by separating axes: the face normals of both and
 * the crossings of their edges. An axis points from b towards a, and its gap is positive while
 * they are apart along it and negative when they overlap. ForEachAxis feeds Closest, Gap and
 * Blocking, which stop it at the first axis that rules out contact; Patch turns an axis into
 * points of contact.
 */
#include "platform/physics/ShapePair.h"

#include <algorithm>
#include <limits>

namespace kv {
namespace {

/// An overlap this shallow is slid over rather than run into.
constexpr float kGraze = 0.06f;
/// A later axis must be better by this much, so that rounding never prefers an edge to a face.
constexpr float kTie = 1e-5f;
constexpr float kBlockingTie = 0.002f;
/// Corners that lie this close to level along an axis count as one front.
constexpr float kLevel = 0.001f;

/// Two edges can only meet first where the arcs between their faces' normals cross on the unit sphere.
bool ArcsCross(Vec3 a, Vec3 b, Vec3 planeAB, Vec3 c, Vec3 d) {
    const float sideC = Dot(c, planeAB);
    if (sideC * Dot(d, planeAB) >= 0) return false;
    const Vec3 planeCD = Cross(d, c);
    const float sideB = Dot(b, planeCD);
    // The last test drops arcs that would cross only if one were mirrored through the sphere's
    // centre.
    return Dot(a, planeCD) * sideB < 0 && sideC * sideB > 0;
}

// Cuts a convex polygon by one plane and keeps the `inwards` side, which adds at most one corner.
// Depths of 1 and -3 put the new corner at 1 / (1 + 3) = 0.25 of the edge.
std::vector<Vec3> ClippedBy(const std::vector<Vec3>& polygon, Vec3 planePoint, Vec3 inwards) {
    std::vector<Vec3> kept;
    kept.reserve(polygon.size() + 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 from = polygon[i];
        const Vec3 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = Dot(from - planePoint, inwards);
        const float toDepth = Dot(to - planePoint, inwards);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// The part of `polygon` that lies over or under `outline`.
std::vector<Vec3> ClippedTo(std::vector<Vec3> polygon, const std::vector<Vec3>& outline, Vec3 normal) {
    Vec3 middle = kZero;
    for (const Vec3 corner : outline) middle += corner / static_cast<float>(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 across = Cross(normal, outline[(i + 1) % outline.size()] - outline[i]);
        // Turning `across` towards the middle makes the winding of the outline and the sign of the
        // normal irrelevant.
        polygon = ClippedBy(polygon, outline[i], Dot(across, middle - outline[i]) < 0 ? -across : across);
    }
    return polygon;
}

std::size_t IndexOfFurthest(const std::vector<Vec3>& points, Vec3 direction) {
    std::size_t best = 0;
    float bestReach = Dot(points[0], direction);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float reach = Dot(points[i], direction);
        if (reach <= bestReach) continue;
        best = i;
        bestReach = reach;
    }
    return best;
}

}  // namespace

// Working relative to `origin` keeps the numbers small, where floats are finest. The hull is only
// pointed to, so it has to outlive the solid.
ShapePair::Solid::Solid(const Shape& shape, Vec3 origin)
    : box{shape.center - origin, shape.axes, shape.halfSize},
      isBox(shape.hull == nullptr),
      hull(isBox ? &ConvexHull::Cube() : shape.hull) {
    const Vec3 scale = isBox ? shape.halfSize : kOne;
    vertices.reserve(hull->Vertices().size());
    for (const Vec3 vertex : hull->Vertices()) vertices.push_back(box.center + shape.axes * (vertex * scale));
    normals.reserve(hull->Faces().size());
    for (const ConvexHull::Face& face : hull->Faces()) normals.push_back(shape.axes * face.normal);
}

Vec3 ShapePair::Solid::Furthest(Vec3 direction, Vec3 near) const {
    const float reach = Dot(vertices[IndexOfFurthest(vertices, direction)], direction);
    std::vector<Vec3> front;
    for (const Vec3 vertex : vertices) {
        if (Dot(vertex, direction) > reach - kLevel) front.push_back(vertex);
    }
    // Any point of a front edge is as far along as its corners, but a push at the wrong end of a long edge would
    // twist the other body out of all proportion.
    Vec3 best = front[0];
    for (std::size_t i = 0; i < front.size(); ++i) {
        for (std::size_t j = i + 1; j < front.size(); ++j) {
            const Vec3 edge = front[j] - front[i];
            const float along = Clamp(Dot(near - front[i], edge) / Dot(edge, edge), 0, 1);
            const Vec3 point = front[i] + edge * along;
            if (SqrLength(point - near) < SqrLength(best - near)) best = point;
        }
    }
    return best;
}

float ShapePair::Solid::Reach(Vec3 direction) const {
    // The same as going over the eight corners, but cheaper: half sizes of {1, 2, 3} along
    // unturned axes reach 2 above the centre.
    if (isBox) return Dot(box.center, direction) + Dot(glm::abs(direction * box.axes), box.halfSize);
    float reach = std::numeric_limits<float>::lowest();
    for (const Vec3 vertex : vertices) reach = std::max(reach, Dot(vertex, direction));
    return reach;
}

float ShapePair::Solid::GapOver(std::size_t face, const Solid& other) const {
    const Vec3 normal = normals[face];
    const float plane = isBox ? Reach(normal) : Dot(box.center, normal) + hull->Faces()[face].offset;
    return -other.Reach(-normal) - plane;
}

int ShapePair::Solid::FaceTowards(Vec3 direction) const {
    return static_cast<int>(IndexOfFurthest(normals, direction));
}

std::vector<Vec3> ShapePair::Solid::Outline(int face) const {
    std::vector<Vec3> outline;
    for (const int corner : hull->Faces()[face].corners) outline.push_back(vertices[corner]);
    return outline;
}

ShapePair::ShapePair(const Shape& first, const Shape& second)
    : origin(first.center), a(first, origin), b(second, origin) {}

// With half sizes of 0.5, a at y = 0 and b at y = -0.9, the gap along up is -0.5 + 0.4 = -0.1, an
// overlap of 0.1.
ShapePair::Axis ShapePair::Along(Vec3 normal) const {
    return {normal, -a.Reach(-normal) - b.Reach(normal)};
}

// The order matters: Closest and Blocking keep the earlier axis on a near tie, so faces come
// before edges. Returns false as soon as `visit` does.
template <class Visit>
bool ShapePair::ForEachAxis(Visit visit) const {
    for (std::size_t face = 0; face < b.normals.size(); ++face) {
        if (!visit(Axis{b.normals[face], b.GapOver(face, a)})) return false;
    }
    for (std::size_t face = 0; face < a.normals.size(); ++face) {
        // Flipped, because the faces of a that matter look towards b.
        if (!visit(Axis{-a.normals[face], a.GapOver(face, b)})) return false;
    }
    for (const ConvexHull::Edge& edgeB : b.hull->Edges()) {
        const Vec3 left = b.normals[edgeB.faceA];
        const Vec3 right = b.normals[edgeB.faceB];
        const Vec3 plane = Cross(right, left);
        for (const ConvexHull::Edge& edgeA : a.hull->Edges()) {
            if (!ArcsCross(left, right, plane, -a.normals[edgeA.faceA], -a.normals[edgeA.faceB])) continue;
            const Vec3 across = Normalized(
                Cross(a.vertices[edgeA.to] - a.vertices[edgeA.from], b.vertices[edgeB.to] - b.vertices[edgeB.from]));
            if (across == kZero) continue;
            if (!visit(Along(Dot(across, left + right) < 0 ? -across : across))) return false;
        }
    }
    return true;
}

// The largest gap is the shallowest overlap and so the shortest way out. A gap of exactly 0 still
// counts as overlap.
std::optional<ShapePair::Axis> ShapePair::Closest() const {
    std::optional<Axis> best;
    const bool overlap = ForEachAxis([&](const Axis& axis) {
        if (!best || axis.gap > best->gap + kTie) best = axis;
        return axis.gap <= 0;
    });
    return overlap ? best : std::nullopt;
}

// Never more than the true distance: upright cubes 3 apart in x and 4 in y have a gap of 4, though
// their nearest corners are 5 apart. Negative when they overlap.
std::optional<float> ShapePair::Gap(float reach) const {
    float gap = std::numeric_limits<float>::lowest();
    const bool near = ForEachAxis([&](const Axis& axis) {
        gap = std::max(gap, axis.gap);
        return axis.gap <= reach;
    });
    return near ? std::optional(gap) : std::nullopt;
}

std::optional<ShapePair::Axis> ShapePair::Blocking(Vec3 travel, float margin) const {
    // `travel` is a's movement relative to b, and only approach counts: a gap of 0.05 and a travel
    // of -0.1 along the normal end at -0.05, while moving apart leaves the gap as it is.
    const auto finalGap = [travel](const Axis& axis) { return axis.gap + std::min(0.0f, Dot(travel, axis.normal)); };
    std::vector<Axis> axes;
    axes.reserve(a.normals.size() + b.normals.size());
    const bool near = ForEachAxis([&](const Axis& axis) {
        axes.push_back(axis);
        return finalGap(axis) <= margin;
    });
    if (!near) return std::nullopt;

    // An axis overlapped deeper than this is left out, as the shapes were past it before the
    // travel began. A largest gap of 0.5 gives -0.06 and one of -0.2 gives -0.26, so the largest
    // itself qualifies.
    const float leastGap = std::min(0.0f, std::ranges::max(axes, {}, &Axis::gap).gap) - kGraze;
    std::optional<Axis> best;
    for (const Axis& axis : axes) {
        if (axis.gap >= leastGap && (!best || finalGap(axis) > finalGap(*best) + kBlockingTie)) best = axis;
    }
    return best;
}

std::vector<ShapePair::Point> ShapePair::Patch(const Axis& axis) const {
    const int faceA = a.FaceTowards(-axis.normal);
    const int faceB = b.FaceTowards(axis.normal);
    // The face that looks more squarely along the axis becomes the reference, b's on a tie, and
    // the other is clipped to it.
    const bool onB = Dot(b.normals[faceB], axis.normal) + kTie >= -Dot(a.normals[faceA], axis.normal);
    const Vec3 normal = onB ? b.normals[faceB] : a.normals[faceA];
    const std::vector<Vec3> outline = onB ? b.Outline(faceB) : a.Outline(faceA);

    std::vector<Point> points;
    const auto add = [&](Vec3 corner, float gap) {
        // Points are given on b's side, so corners of a are moved back along the axis by their
        // gap.
        points.push_back({origin + (onB ? corner - axis.normal * gap : corner), gap});
    };
    for (const Vec3 corner : ClippedTo(onB ? a.Outline(faceA) : b.Outline(faceB), outline, normal)) {
        // No point is reported deeper than the axis itself.
        add(corner, std::max(axis.gap, Dot(corner - outline[0], normal)));
    }
    // Shapes that are still apart need not face each other yet.
    if (points.empty())
        add(onB ? a.Furthest(-axis.normal, b.box.center) : b.Furthest(axis.normal, a.box.center), axis.gap);
    return points;
}

}  // namespace kv
