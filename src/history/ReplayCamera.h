#pragma once

#include "platform/math/Geometry.h"

namespace kv {

class Camera;

namespace ReplayCamera {

/// Where the camera, without turning, shows `box`: where it is if that will do, else not much farther than it must go.
[[nodiscard]] Vec3 FindNextLocation(const Camera& camera, const Bounds& box);

}  // namespace ReplayCamera
}  // namespace kv
