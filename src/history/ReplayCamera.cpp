#include "history/ReplayCamera.h"

#include <algorithm>

#include "model/MathHelper.h"
#include "platform/render/Camera.h"

namespace kv::ReplayCamera {
namespace {

constexpr float kShownPart = 0.81f;  ///< Of the way from the box's centre to its outermost point.
constexpr int kSearchSteps = 3;

// Distances from the camera to the box: a least one in units, and one in diagonals of the box.
constexpr float kFarthest = 20;
constexpr float kFarthestDiagonals = 4;
constexpr float kCloseUp = 8;
constexpr float kCloseUpDiagonals = 1.6f;

bool IsInside(float viewportCoordinate) {
    return viewportCoordinate >= 0 && viewportCoordinate <= 1;
}

/// The corner that sticks out of the view farthest along a viewport axis; none when that one is inside.
std::optional<Vec3> Outermost(const Camera& camera, const Bounds& box, int axis) {
    const auto corners = MathHelper::GetCorners(box);
    Vec3 outermost = corners.front();
    float extreme = camera.WorldToViewport(outermost)[axis];
    for (const Vec3 corner : corners) {
        const float at = camera.WorldToViewport(corner)[axis];
        if (at < std::min(extreme, 0.0f) || at > std::max(extreme, 1.0f)) {
            outermost = corner;
            extreme = at;
        }
    }
    return IsInside(extreme) ? std::nullopt : std::optional(outermost);
}

/// The point of the box that lies farthest outside the view; its centre when all of it is inside.
Vec3 TimPointXaCameraNhat(const Camera& camera, const Bounds& box) {
    const std::optional<Vec3> sideways = Outermost(camera, box, 0);
    const std::optional<Vec3> upright = Outermost(camera, box, 1);
    if (!sideways || !upright) return sideways.value_or(upright.value_or(box.center));
    const Vec3 x = camera.Object().InverseTransformPoint(*sideways);
    const Vec3 y = camera.Object().InverseTransformPoint(*upright);
    return camera.Object().TransformPoint({x.x, y.y, (x.z + y.z) / 2});
}

bool WouldShow(const Camera& camera, Vec3 from, Vec3 point) {
    const Vec3 seen = camera.WorldToViewport(point - from + camera.Object().Position());
    return IsInside(seen.x) && IsInside(seen.y) && seen.z >= camera.nearClip && seen.z <= camera.farClip;
}

}  // namespace

Vec3 FindNextLocation(const Camera& camera, const Bounds& box) {
    const Vec3 start = camera.Object().Position();
    const Vec3 forward = camera.Object().Forward();
    const Vec3 probe = Lerp(box.center, TimPointXaCameraNhat(camera, box), kShownPart);
    const float diagonal = Length(box.Size());

    if (WouldShow(camera, start, probe)) {
        const float limit = std::max(kFarthestDiagonals * diagonal, kFarthest);
        return Distance(start, box.center) > limit ? box.center - forward * limit : start;
    }

    Vec3 best = box.center - forward * std::max(kCloseUpDiagonals * diagonal, kCloseUp);
    Vec3 hidden = start;
    Vec3 tried = start;
    Vec3 towards = best;
    for (int step = 0; step < kSearchSteps; ++step) {
        tried = (tried + towards) / 2.0f;
        (WouldShow(camera, tried, probe) ? best : hidden) = tried;
        towards = (best + hidden) / 2.0f;
    }
    return best;
}

}  // namespace kv::ReplayCamera
