/*
 * Casts a ray along the camera's view, keeps the sorted hits, and picks the point to orbit from
 * them, the wanted reach and the sides of the build area. The queries after it read the same hits,
 * so they describe the latest Cast and find nothing before the first.
 */
#include "editor/camera/CenterRay.h"

#include <algorithm>
#include <array>

#include "editor/MyPhysicsRaycaster.h"
#include "model/BuildArea.h"
#include "platform/core/SafeSort.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace kv {
namespace {

constexpr float kDistanceOfNothing = 50;

/// The side of the build area that the point lies furthest beyond, or nearest to; it faces inwards.
Plane NearestSide(Vec3 point) {
    const Vec3 min = BuildArea::MinPosition();
    const Vec3 max = BuildArea::MaxPosition();
    const std::array sides{Plane::Through(kRight, min), Plane::Through(kLeft, max), Plane::Through(kForward, min),
                           Plane::Through(kBack, max)};
    // With the sides facing inwards, a distance is positive inside and negative beyond, so the
    // smallest one decides. Their normals are horizontal, so height plays no part.
    return std::ranges::min(sides, {}, [&](const Plane& side) { return side.SignedDistance(point); });
}

}  // namespace

bool IsOverBuildArea(Vec3 point) {
    return NearestSide(point).SignedDistance(point) >= 0;
}

Vec3 CenterRay::Cast(const Camera& camera, Vec3 origin, float reach) {
    const Ray ray{origin, camera.Object().Forward()};
    hits.clear();
    for (const RaycastHit& hit : Physics::RaycastAll(ray, camera.farClip - camera.nearClip, camera.cullingMask)) {
        hits.push_back({hit.point, hit.distance, hit.collider->Object().Position().y});
    }
    SafeSort(hits, [](const Hit& a, const Hit& b) {
        return MyPhysicsRaycaster::ComesFirst(a.distance, a.objectHeight, b.distance, b.objectHeight);
    });

    const Vec3 farthest = ray.At(reach);
    // A first hit beyond the reach still wins when the point at the reach is outside the area.
    if (!hits.empty())
        return hits.front().distance <= reach || !IsOverBuildArea(farthest) ? hits.front().point : farthest;
    if (IsOverBuildArea(farthest)) return farthest;
    // Looking along a side, or away from it, the ray meets it nowhere that a camera could orbit.
    const float toSide = NearestSide(farthest).Intersect(ray).value_or(reach);
    // With a reach of 20, a side 12 ahead gives 12, one 55 ahead is held to 40, and one behind the
    // origin gives 20.
    return ray.At(toSide > 0 ? std::min(toSide, 2 * reach) : reach);
}

std::optional<Vec3> CenterRay::FirstPoint() const {
    return hits.empty() ? std::nullopt : std::optional(hits.front().point);
}

float CenterRay::FirstDistance() const {
    return hits.empty() ? kDistanceOfNothing : hits.front().distance;
}

std::optional<Vec3> CenterRay::PointBehind() const {
    // With a single hit, the last would be the first one again.
    return hits.size() < 2 ? std::nullopt : std::optional(hits.back().point);
}

}  // namespace kv
