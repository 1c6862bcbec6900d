#pragma once

#include <optional>
#include <vector>

#include "platform/math/Geometry.h"

namespace kv {

class Camera;

/// What lies in the middle of the build camera's view.
class CenterRay {
public:
    /// Looks along the camera's forward axis from `origin`, and gives the point to orbit: the first thing hit, or the
    /// point at `reach` when that is nearer, kept inside the build area where it can be.
    Vec3 Cast(const Camera& camera, Vec3 origin, float reach);

    // Of the last cast.
    [[nodiscard]] std::optional<Vec3> FirstPoint() const;
    /// A middling distance when nothing was hit.
    [[nodiscard]] float FirstDistance() const;
    /// The last of two or more hits.
    [[nodiscard]] std::optional<Vec3> PointBehind() const;

private:
    struct Hit {
        Vec3 point;
        float distance;
        float objectHeight;
    };
    std::vector<Hit> hits;
};

/// Within the build area as seen from above.
[[nodiscard]] bool IsOverBuildArea(Vec3 point);

}  // namespace kv
