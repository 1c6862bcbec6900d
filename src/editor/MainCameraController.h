#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

namespace kv {

class Camera;
class PieceObject;

/// The camera of the build scenes: it orbits a target on the ground or on a brick.
class MainCameraController final : public Component {
public:
    [[nodiscard]] static MainCameraController* Instance();

    [[nodiscard]] Camera& GetCamera() const;
    [[nodiscard]] Vec3 Target() const;
    void SetTarget(Vec3 point);

    // Motions that last until Stop, for the buttons of the HUD.
    /// Pans in the direction from `dpadPivot` to the pointer.
    void MoveBy2d();
    void RotateCameraUp(float intensity);
    void RotateCameraRight(float intensity);
    /// Positive zooms in.
    void Zoom(float intensity);
    void Stop();

    // One frame's worth of motion, for the keys.
    void DoStepMove(Vec2 direction);
    void DoStepRotateUp(float intensity);
    void DoStepRotateRight(float intensity);
    void DoStepZoom(float direction, float intensity);

    /// Glides to frame the selected brick.
    void Focus();
    /// Glides at about `speed` units a second.
    void SmoothMoveTo(Vec3 position, Quat rotation, float speed, bool lockInput);
    /// Jumps to frame the brick with its model.
    void MoveToFocus(PieceObject& brick, float zoom, float yFromCenter);

    /// In front of the camera, with both viewport coordinates from `min` to `max`.
    [[nodiscard]] bool IsVisible(Vec3 point, float min, float max) const;

    [[nodiscard]] std::uint8_t Skybox() const;
    void SetSkybox(std::uint8_t index);

    Vec2 dpadPivot{0, 0};  ///< Pixels.
};

}  // namespace kv
