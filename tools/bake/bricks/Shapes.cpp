/*
 * Draws each kind of solid into a mesh and lists its corner points. Draw and CornersOf pick an
 * overload by the type held in the variant, so a new kind of solid needs both a DrawShape and a
 * Corners to compile. Boxes, hulls and prisms become facets that are placed here, while lathes and
 * rods are handed to the builder's own calls.
 */
#include "bake/bricks/Shapes.h"

#include <algorithm>
#include <glm/mat3x3.hpp>

#include "bake/bricks/BrickUnits.h"
#include "bake/bricks/Facets.h"
#include "platform/render/MeshBuilder.h"

namespace kv::bake {
namespace {

constexpr int kRodColliderSides = 8;

Vec3 Moved(const Mat4& placement, Vec3 point) {
    // The 1 lets the translation apply; directions go through the mat3 instead, which leaves it
    // out.
    return placement * Vec4(point, 1);
}

std::vector<Vec3> Corners(const Bounds& box) {
    std::vector<Vec3> corners;
    corners.reserve(8);
    // Each bit of i picks the max over the min on one axis: 5 is max x, min y, max z.
    for (int i = 0; i < 8; ++i) corners.push_back(glm::mix(box.Min(), box.Max(), glm::bvec3(i & 1, i & 2, i & 4)));
    return corners;
}

std::vector<Vec3> Corners(const Prism& prism) {
    std::vector<Vec3> corners;
    for (const OutlinePoint& point : prism.outline) {
        for (const float along : {prism.from, prism.to}) corners.push_back(OnAxis(prism.axis, point.position, along));
    }
    return corners;
}

std::vector<Vec3> Corners(const Hull& hull) {
    return hull.points;
}

std::vector<Vec3> Corners(const Lathe& lathe) {
    std::vector<Vec3> corners;
    for (const Vec2 ring : lathe.profile) {
        // A ring of radius zero is a single point on the axis, so it is added once and not once
        // per side.
        const int count = ring.x > 0 ? lathe.sides : 1;
        for (int side = 0; side < count; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(lathe.sides);
            corners.push_back(
                OnAxis(lathe.axis, lathe.center + ring.x * Vec2(std::cos(angle), std::sin(angle)), ring.y));
        }
    }
    return corners;
}

std::vector<Vec3> Corners(const Rod& rod) {
    std::vector<Vec3> corners =
        Corners(Lathe{Axis::Z, {0, 0}, kRodColliderSides, {{rod.radius, rod.length}, {rod.radius, 0}}});
    for (Vec3& corner : corners) corner = rod.foot + LookRotation(rod.direction) * corner;
    return corners;
}

void DrawFacets(std::vector<Facet> facets, const Mat4& placement, MeshBuilder& builder) {
    // A negative determinant, as from a scale of (-1, 1, 1), means that the placement mirrors.
    // That reverses the winding, so each facet is flipped back.
    const bool mirrors = glm::determinant(glm::mat3(placement)) < 0;
    for (Facet& facet : facets) {
        for (Vec3& corner : facet.corners) corner = Moved(placement, corner);
        // This keeps normals at unit length only for placements that turn, move or mirror, not for
        // ones that scale.
        for (Vec3& normal : facet.normals) normal = glm::mat3(placement) * normal;
        if (mirrors) facet.Flip();
        if (facet.normals.empty()) {
            builder.Polygon(facet.corners, facet.seams);
        } else {
            builder.SmoothPolygon(facet.corners, facet.normals, facet.seams);
        }
    }
}

void DrawShape(const Bounds& box, const Mat4& placement, MeshBuilder& builder) {
    DrawFacets(HullFacets(Corners(box)), placement, builder);
}

void DrawShape(const Prism& prism, const Mat4& placement, MeshBuilder& builder) {
    DrawFacets(PrismFacets(prism), placement, builder);
}

void DrawShape(const Hull& hull, const Mat4& placement, MeshBuilder& builder) {
    DrawFacets(HullFacets(hull.points), placement, builder);
}

void DrawShape(const Lathe& lathe, const Mat4& placement, MeshBuilder& builder) {
    const Vec3 axis = glm::mat3(placement) * OnAxis(lathe.axis, {0, 0}, 1);
    const Vec3 across = glm::mat3(placement) * OnAxis(lathe.axis, {1, 0}, 0);
    // Built from two directions, the pose is a pure rotation even under a mirroring placement, so
    // no winding needs flipping. The spun shape looks the same either way.
    builder.transform = PoseMatrix(Moved(placement, OnAxis(lathe.axis, lathe.center, 0)), LookRotation(across, axis));
    builder.Lathe(lathe.profile, lathe.sides);
    // The other shapes pass points that are already placed, and a transform left behind would move
    // them twice.
    builder.transform = Mat4(1);
}

void DrawShape(const Rod& rod, const Mat4& placement, MeshBuilder& builder) {
    builder.Stud(Moved(placement, rod.foot), glm::mat3(placement) * rod.direction, rod.radius, rod.length);
}

}  // namespace

Vec3 OnAxis(Axis axis, Vec2 across, float along) {
    // The mappings for x and y swap two axes and the one for z does not, so an outline's winding
    // alone cannot tell a facet's front.
    if (axis == Axis::X) return {along, across.y, across.x};
    return axis == Axis::Y ? Vec3(across.x, along, across.y) : Vec3(across, along);
}

void Draw(const BodyShape& shape, const Mat4& placement, MeshBuilder& builder) {
    std::visit([&](const auto& solid) { DrawShape(solid, placement, builder); }, shape);
}

std::vector<Vec3> CornersOf(const BodyShape& shape) {
    return std::visit([](const auto& solid) { return Corners(solid); }, shape);
}

}  // namespace kv::bake
