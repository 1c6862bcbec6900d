#pragma once

#include <optional>
#include <vector>

#include "platform/physics/WheelCollider.h"

namespace kv {

class PieceNetworkObject;
class PieceObject;

using Wheels = std::vector<Handle<WheelCollider>>;

/// The wheels that a model would drive on: of the largest group with level, parallel axles, those that touch one plane.
struct WheelBase {
    Wheels groundedWheels;  ///< Lowest first; two or more.
    Vec3 up = kUp;          ///< The normal of that plane.
    Vec3 axle = kRight;
    Vec3 lowestPoint = kZero;
    float reach = 0;  ///< From the lowest contact point to the furthest of the group.

    /// None without two such wheels.
    [[nodiscard]] static std::optional<WheelBase> Of(const PieceNetworkObject& model);
};

/// The model can be offered a test drive: it has a wheel base, and nothing else of it reaches the ground.
[[nodiscard]] bool isCarLockChecked(const PieceNetworkObject& model);
/// Of its model; false for a loose brick.
[[nodiscard]] bool isCarLockChecked(const PieceObject& brick);

/// Swaps a wheel brick's ordinary collider for its wheel collider and lets the brick turn with the wheel, or back.
void SetRolling(WheelCollider& wheel, bool rolling);

}  // namespace kv
