#pragma once

#include <array>

#include "platform/math/Geometry.h"
#include "platform/scene/SceneObject.h"

namespace kv {

class Camera;

/// What a camera sees at one moment, in the form that culling and drawing need.
struct View {
    explicit View(const Camera& camera);

    /// False only for a box that lies wholly outside.
    [[nodiscard]] bool MaySee(const Bounds& box) const;
    /// World units that a pixel covers at that distance ahead.
    [[nodiscard]] float PixelSizeAt(float depth) const { return orthographic ? pixelSize : pixelSize * depth; }
    [[nodiscard]] float DepthOf(Vec3 point) const { return Dot(point - position, forward); }

    Mat4 viewProjection;
    Vec3 position;
    Vec3 forward;
    LayerMask layers;
    bool orthographic;
    float pixelSize;  ///< At a distance of 1.
    std::array<Vec4, 6> planes;
};

}  // namespace kv
