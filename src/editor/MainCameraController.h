#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "editor/camera/CenterRay.h"
#include "editor/camera/NearBrickHider.h"
#include "history/Seams.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace kv {

class Material;
class PieceObject;

/// The camera of the build scenes. It orbits a target on the ground or on a brick, keeps that inside the build area and
/// itself out of the terrain. In a race it only lights the scene, and the follow camera moves it.
class MainCameraController final : public Component, public IBuildCamera {
public:
    [[nodiscard]] static MainCameraController* Instance();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { nearBricks.Restore(); }

    [[nodiscard]] Camera& GetCamera() const override { return *camera; }
    [[nodiscard]] Vec3 Target() const override;
    void SetTarget(Vec3 point);
    /// The pose lasts across scenes.
    void SetPosition(Vec3 position, Vec3 target) override;

    [[nodiscard]] std::uint8_t Skybox() const override { return skybox; }
    /// A number that names no sky gives the first.
    void SetSkybox(std::uint8_t index) override;

    // Motions that last until Stop, for the buttons of the HUD.
    /// Pans in the direction from `dpadPivot` to the pointer.
    void MoveBy2d() { motion = {TransformState::Move}; }
    void RotateCameraUp(float intensity) { motion = {TransformState::RotateUp, intensity}; }
    void RotateCameraRight(float intensity) { motion = {TransformState::RotateRight, intensity}; }
    void Zoom(float intensity) { motion = {TransformState::Zoom, intensity}; }
    void Stop() { motion = {}; }
    [[nodiscard]] bool IsMovedByButton() const { return motion.state != TransformState::None; }

    // One frame's worth of motion.
    void DoStepMove(Vec2 direction);
    /// Positive looks further down.
    void DoStepRotateUp(float intensity);
    void DoStepRotateRight(float intensity);
    /// Positive zooms in.
    void DoStepZoom(float intensity);

    /// Glides to frame the selected brick.
    void Focus();
    /// Glides at about `speed` units a second.
    void SmoothMoveTo(Vec3 position, Quat rotation, float speed, bool lockInput);
    /// Jumps to frame the brick with its model.
    void MoveToFocus(PieceObject& brick, float zoom, float yFromCenter);

    /// In front of the camera, with both viewport coordinates from `min` to `max`.
    [[nodiscard]] bool IsVisible(Vec3 point, float min, float max) const;
    /// A sphere of that radius, right in front of the camera, touches a tile.
    [[nodiscard]] bool OverlapTerrain(float radius) const;
    /// The first thing in the middle of the view, as of the last move.
    [[nodiscard]] std::optional<Vec3> CenterHit() const { return centerRay.FirstPoint(); }

    Vec2 dpadPivot{0, 0};  ///< Pixels.

private:
    enum class TransformState { None, Move, RotateUp, RotateRight, Zoom };
    struct Motion {
        TransformState state = TransformState::None;
        float intensity = 0;
    };

    void LoadPosition();
    void StepMotion();
    [[nodiscard]] Vec3 LimitMove(Vec3 move);
    [[nodiscard]] bool MayZoomThrough() const;
    void Orbit(Vec3 axis, float degrees);
    void KeepTargetNearInReplay();
    [[nodiscard]] Vec3 CenterSeenFrom(Vec3 position);
    [[nodiscard]] bool TouchesTerrain(Vec3 afterMove) const;

    [[nodiscard]] Vec3 FramingPosition(const Bounds& bounds, float zoom, float yFromCenter);
    /// As much of a move of the target as keeps the view over the build area.
    [[nodiscard]] Vec3 MaxBoxCheck(Vec3 move) const;
    Routine Glide(Vec3 position, Quat rotation, float seconds);

    float MoveSpeed = 0.2f;          ///< Units a second.
    float MoveSpeedMax = 2;          ///< How many times faster it pans at most, far from the ground.
    float RotateSpeed = 1.2f;        ///< Degrees a second.
    float ZoomSpeed = 1;             ///< Units a second.
    Vec2 TopDownMinMax{50, 65};      ///< Degrees below the horizon.
    Vec2 zoomMinMax{5, 30};          ///< Distances from the target.
    Vec3 triggerCenter{0, 0, 0.3f};  ///< Of the collision sphere, in the camera's space.
    float triggerRadius = 0.3f;
    Curve moveCurve;
    std::vector<std::shared_ptr<Material>> skyMats;

    Camera* camera = nullptr;  ///< On the same object.
    Motion motion;
    bool updateTarget = true;
    std::uint8_t skybox = 0;
    CenterRay centerRay;
    NearBrickHider nearBricks;
};

}  // namespace kv
