/*
 * Turns faces, boxes, spun profiles and studs into the vertices and index lists of a mesh. Each
 * shape ends in AddVertex, which applies the current transform, uv and color, and its indices are
 * filed under the current sub-mesh. A vertex has room for four edge distances, so a flat face with
 * more seams goes through Fan, which cuts it into slices. Distances are measured before the
 * transform, and hold because it does not scale.
 */
#include "platform/render/MeshBuilder.h"

#include <array>

#include "platform/core/Assert.h"

namespace kv {
namespace {

constexpr float kCreaseDegrees = 40;
constexpr std::size_t kEdgeSlots = 4;

// Bits repeat every 32 sides: side 33 follows bit 1, and kAllSeams covers larger polygons too.
bool HasSeam(MeshBuilder::Seams seams, std::size_t side) {
    return (seams >> (side % 32) & 1) != 0;
}

// The cross product with a unit vector gives the distance to the endless line through the side. A
// side without length has no direction and counts as no edge.
float DistanceToSide(std::span<const Vec3> corners, std::size_t side, Vec3 point) {
    const Vec3 from = corners[side];
    const Vec3 along = Normalized(corners[(side + 1) % corners.size()] - from);
    return along == kZero ? kNoEdge : Length(Cross(along, point - from));
}

std::size_t SeamCount(std::size_t sides, MeshBuilder::Seams seams) {
    std::size_t count = 0;
    for (std::size_t side = 0; side < sides; ++side) count += HasSeam(seams, side) ? 1 : 0;
    return count;
}

// Seamed sides take the slots in order, the same at each corner, so that a slot can be
// interpolated across the face. The slot number is not checked here; callers keep to four seams.
Vec4 EdgeDistances(std::span<const Vec3> corners, MeshBuilder::Seams seams, Vec3 point) {
    Vec4 edges(kNoEdge);
    int slot = 0;
    for (std::size_t side = 0; side < corners.size(); ++side) {
        if (HasSeam(seams, side)) edges[slot++] = DistanceToSide(corners, side, point);
    }
    return edges;
}

Vec3 FaceNormal(std::span<const Vec3> corners) {
    Vec3 sum = kZero;
    // Each product is as long as twice its triangle's area, so slivers hardly tilt the sum.
    for (std::size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    const float length = Length(sum);
    return length > 0 ? sum / length : kUp;
}

/// One end of a profile's segment.
struct ProfileEnd {
    Vec2 normal;
    bool crease;
};

// A quarter turn: a segment running straight down, (0, -1), gets (1, 0), which points away from
// the axis.
Vec2 SegmentNormal(std::span<const Vec2> profile, std::size_t segment) {
    const Vec2 along = Normalized(profile[segment + 1] - profile[segment]);
    return {-along.y, along.x};
}

ProfileEnd EndOf(std::span<const Vec2> profile, std::size_t segment, std::size_t point) {
    const Vec2 own = SegmentNormal(profile, segment);
    // An end of the profile has no neighbour to blend with. It has a rim unless it lies on the
    // axis, where the ring shrinks to a point.
    if (point == 0 || point + 1 == profile.size()) return {own, profile[point].x > 0};
    const Vec2 before = SegmentNormal(profile, point - 1);
    const Vec2 after = SegmentNormal(profile, point);
    // The dot product is the cosine of the bend. 30 degrees gives 0.87, above the limit of about
    // 0.77, and is smoothed; 90 degrees gives 0 and is a crease.
    if (Dot(before, after) < std::cos(Radians(kCreaseDegrees))) return {own, true};
    return {Normalized(before + after), false};
}

}  // namespace

void MeshBuilder::Polygon(std::span<const Vec3> corners, Seams seams) {
    const Vec3 normal = FaceNormal(corners);
    if (SeamCount(corners.size(), seams) > kEdgeSlots) return Fan(corners, normal, seams);
    SmoothPolygon(corners, std::vector(corners.size(), normal), seams);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Seams seams) {
    Polygon(std::array{a, b, c}, seams);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Seams seams) {
    Polygon(std::array{a, b, c, d}, seams);
}

void MeshBuilder::SmoothPolygon(std::span<const Vec3> corners, std::span<const Vec3> normals, Seams seams) {
    KV_ASSERT(corners.size() == normals.size() && SeamCount(corners.size(), seams) <= kEdgeSlots);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        AddVertex(corners[i], normals[i], EdgeDistances(corners, seams, corners[i]));
    }
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

// Each slice knows its own side and the two next to it, so that the seam closes around the corners.
void MeshBuilder::Fan(std::span<const Vec3> corners, Vec3 normal, Seams seams) {
    const std::size_t count = corners.size();
    Vec3 center = kZero;
    for (const Vec3& corner : corners) center += corner / static_cast<float>(count);

    for (std::size_t side = 0; side < count; ++side) {
        const auto add = [&](Vec3 point) {
            Vec4 edges(kNoEdge);
            for (int slot = 0; slot < 3; ++slot) {
                // Adding count first keeps side 0 from going below zero: of six sides it takes 5,
                // 0 and 1. A slot means another side in each slice, so slices share no vertices
                // and a hexagon costs 18.
                const std::size_t near = (side + count - 1 + slot) % count;
                if (HasSeam(seams, near)) edges[slot] = DistanceToSide(corners, near, point);
            }
            return AddVertex(point, normal, edges);
        };
        const std::uint32_t middle = add(center);
        const std::uint32_t from = add(corners[side]);
        AddTriangle(middle, from, add(corners[(side + 1) % count]));
    }
}

void MeshBuilder::Box(const Bounds& box) {
    for (const Vec3 out : {kUp, kDown, kRight, kLeft, kForward, kBack}) {
        // For the top and bottom, kUp would be parallel to the face's direction and the cross
        // product zero.
        const Vec3 upwards = out.y == 0 ? kUp : kForward;
        const Vec3 center = box.center + out * box.extents;
        const Vec3 up = upwards * box.extents;
        const Vec3 right = Cross(out, upwards) * box.extents;
        Quad(center - right - up, center - right + up, center + right + up, center + right - up);
    }
}

void MeshBuilder::Lathe(std::span<const Vec2> profile, int sides) {
    const auto addRing = [&](Vec2 point, Vec2 normal, Vec4 edges) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (int i = 0; i < sides; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
            const Vec3 out(std::sin(angle), 0, std::cos(angle));
            AddVertex(out * point.x + kUp * point.y, out * normal.x + kUp * normal.y, edges);
        }
        return first;
    };
    for (std::size_t segment = 0; segment + 1 < profile.size(); ++segment) {
        const Vec2 from = profile[segment];
        const Vec2 to = profile[segment + 1];
        const ProfileEnd start = EndOf(profile, segment, segment);
        const ProfileEnd end = EndOf(profile, segment, segment + 1);
        const float length = Distance(from, to);
        const auto edgesAt = [&](float along) {
            return Vec4(start.crease ? along : kNoEdge, end.crease ? length - along : kNoEdge, kNoEdge, kNoEdge);
        };
        // Segments share no rings, since a crease needs two normals at one point. With creases at
        // both ends, a segment of length 2 gets the distances (0, 2) above and (2, 0) below.
        const std::uint32_t upper = addRing(from, start.normal, edgesAt(0));
        const std::uint32_t lower = addRing(to, end.normal, edgesAt(length));
        for (int i = 0; i < sides; ++i) {
            const int next = (i + 1) % sides;
            // A ring on the axis lies in one point, so the triangle with two corners there is left
            // out. A cone's tip keeps one triangle a side.
            if (to.x > 0) AddTriangle(upper + i, lower + i, lower + next);
            if (from.x > 0) AddTriangle(upper + i, lower + next, upper + next);
        }
    }
}

void MeshBuilder::Stud(Vec3 foot, Vec3 axis, float radius, float height) {
    const std::uint32_t index = AddVertex(foot, axis);
    vertices[index].uv = {radius, height};
    Current().studs.push_back(index);
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec4 edges) {
    vertices.push_back({transform * Vec4(position, 1), transform * Vec4(normal, 0), uv, color, edges});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::vector<std::uint32_t>& triangles = Current().triangles;
    triangles.insert(triangles.end(), {a, b, c});
}

SubMesh& MeshBuilder::Current() {
    // Starting with sub-mesh 2 leaves 0 and 1 empty. The reference holds only until the list next
    // grows.
    if (subMeshes.size() <= subMesh) subMeshes.resize(subMesh + 1);
    return subMeshes[subMesh];
}

}  // namespace kv
