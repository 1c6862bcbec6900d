/*
 * Decides whether two shapes overlap and how one shape lies to a point, a segment or a ray. Points
 * and rays are first taken into the shape's own space, so one set of face planes or corners serves
 * wherever the shape stands. A box borrows the cube hull, scaled by its halfSize, and so shares
 * the code for hulls. Overlap runs the cheap box test first and goes on to ShapePair when a hull
 * is involved.
 */
#include "platform/physics/ShapeTests.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ConvexHull.h"
#include "platform/physics/ShapePair.h"

namespace kv::ShapeTests {
namespace {

/// Keeps the axis across two parallel edges, which is all rounding error, from separating anything.
constexpr float kParallelSlack = 1e-6f;

const ConvexHull& HullOf(const Shape& shape) {
    return shape.hull != nullptr ? *shape.hull : ConvexHull::Cube();
}

// The cube's planes must be moved out to the box's size: with a half size of (1, 2, 3), the normal
// (0, -1, 0) gives 2.
float OffsetOf(const Shape& shape, const ConvexHull::Face& face) {
    return shape.hull != nullptr ? face.offset : Dot(glm::abs(face.normal), shape.halfSize);
}

}  // namespace

bool BoxesOverlap(const Shape& a, const Shape& b) {
    // Holds b's axes in a's space, turn[j] being axis j, so the tests below need no world
    // coordinates.
    const Mat3 turn = glm::transpose(a.axes) * b.axes;
    const Mat3 size(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
    const Vec3 offset = a.ToLocal(b.center);
    // Strictly greater, so boxes that just touch count as overlapping.
    if (glm::any(glm::greaterThan(glm::abs(offset), a.halfSize + size * b.halfSize))) return false;
    if (glm::any(glm::greaterThan(glm::abs(offset * turn), b.halfSize + a.halfSize * size))) return false;

    const Mat3 loose = size + kParallelSlack;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The cross product of the two edges is not normalized; both sides of the test carry
            // its length, so the comparison still holds.
            const float reach = a.halfSize[i1] * loose[j][i2] + a.halfSize[i2] * loose[j][i1] +
                                b.halfSize[j1] * loose[j2][i] + b.halfSize[j2] * loose[j1][i];
            if (std::abs(offset[i2] * turn[j][i1] - offset[i1] * turn[j][i2]) > reach) return false;
        }
    }
    return true;
}

bool Overlap(const Shape& a, const Shape& b) {
    if (!BoxesOverlap(a, b)) return false;
    return (a.hull == nullptr && b.hull == nullptr) || ShapePair(a, b).Closest().has_value();
}

bool IsNear(const Shape& shape, Vec3 from, Vec3 to, float radius) {
    if (from == to && shape.hull == nullptr) {
        return Length(glm::max(glm::abs(shape.ToLocal(from)) - shape.halfSize, kZero)) <= radius;
    }
    std::vector<btVector3> corners;
    const Vec3 scale = shape.hull != nullptr ? kOne : shape.halfSize;
    for (const Vec3 vertex : HullOf(shape).Vertices()) corners.push_back(ToBullet(vertex * scale));
    btVector3 ends[] = {ToBullet(shape.ToLocal(from)), ToBullet(shape.ToLocal(to))};
    const btConvexPointCloudShape solid(corners.data(), static_cast<int>(corners.size()), ToBullet(kOne), false);
    const btConvexPointCloudShape segment(ends, 2, ToBullet(kOne), false);

    const btTransform& origin = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result{};
    const bool apart = btGjkEpaSolver2::Distance(&solid, origin, &segment, origin, ToBullet(kRight), result);
    // Distance returns false when the two intersect, which counts as near.
    return !apart || result.distance <= radius;
}

bool Contains(const Shape& shape, Vec3 point, float tolerance) {
    const Vec3 local = shape.ToLocal(point);
    return std::ranges::all_of(HullOf(shape).Faces(), [&](const ConvexHull::Face& face) {
        return Dot(face.normal, local) <= OffsetOf(shape, face) + tolerance;
    });
}

std::optional<RayEntry> Raycast(const Shape& shape, const Ray& ray, float maxDistance) {
    const Vec3 origin = shape.ToLocal(ray.origin);
    const Vec3 direction = ray.direction * shape.axes;
    // The ray is inside while it is past the last plane it enters and before the first it leaves.
    // From x = -3 towards +x at a box of half size 1, it enters at 2 and leaves at 4; a
    // maxDistance of 1.5 lowers the exit to 1.5, so 2 is a miss.
    RayEntry entry{std::numeric_limits<float>::lowest()};
    float exit = maxDistance;
    for (const ConvexHull::Face& face : HullOf(shape).Faces()) {
        const float height = Dot(face.normal, origin) - OffsetOf(shape, face);
        const float approach = -Dot(face.normal, direction);
        if (approach == 0) {
            if (height > 0) return std::nullopt;
            continue;
        }
        const float distance = height / approach;
        if (approach < 0) {
            exit = std::min(exit, distance);
        } else if (distance > entry.distance) {
            entry = {distance, face.normal};
        }
    }
    // From inside, the planes ahead are left and those entered lie behind, so the entry is
    // negative and there is no hit.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return RayEntry{entry.distance, shape.axes * entry.normal};
}

}  // namespace kv::ShapeTests
