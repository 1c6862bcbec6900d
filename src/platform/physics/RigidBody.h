#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Motion.h"
#include "platform/scene/Component.h"

namespace kv {

class Collider;
class WheelCollider;

/// Flags: the world axes along and about which a body cannot move.
namespace Freeze {
inline constexpr int None = 0;
inline constexpr int PositionX = 1;
inline constexpr int PositionY = 2;
inline constexpr int PositionZ = 4;
inline constexpr int RotationX = 8;
inline constexpr int RotationY = 16;
inline constexpr int RotationZ = 32;
inline constexpr int Rotation = RotationX | RotationY | RotationZ;
}  // namespace Freeze

/// Moves its object as one solid, made of the enabled colliders on and under it; with none it stays put. Setting the
/// object's pose teleports the body and keeps its velocity. Between physics steps the object shows an interpolated
/// pose. Values that are not finite are logged and ignored.
///
/// Authored: "mass": 1, "drag": 0, "airDrag": 0, "angularDrag": 0.05, "kinematic": false, "frozen": 0,
/// "centerOfMass": [x, y, z].
class RigidBody final : public Component {
public:
    static constexpr int kOrder = -950;
    static constexpr float kMaxSpin = 7;  ///< Radians a second.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const SceneObject& mover) override;

    [[nodiscard]] float Mass() const { return mass; }
    void SetMass(float value);
    /// Each step multiplies the velocity by max(0, 1 - drag x step).
    void SetDrag(float linear, float angular = kDefaultAngularDrag);

    /// In the object's frame: worked out from the colliders until it is set.
    [[nodiscard]] Vec3 CenterOfMass();
    void SetCenterOfMass(Vec3 local);
    [[nodiscard]] Vec3 WorldCenterOfMass();

    [[nodiscard]] Vec3 Velocity() const { return motion.velocity; }
    void SetVelocity(Vec3 value);
    /// Radians a second about world axes.
    [[nodiscard]] Vec3 AngularVelocity() const { return motion.spin; }
    void SetAngularVelocity(Vec3 value);

    /// The simulated pose of the object.
    [[nodiscard]] Vec3 Position() const;
    [[nodiscard]] Quat Rotation() const;
    /// Moves it this much further in the next step without changing its velocity, but not into what it touches.
    void Shift(Vec3 offset);
    /// For small turns inside a physics step: the object follows, smoothly, with the step.
    void MoveRotation(Quat rotation);

    /// These act at the centre of mass for the next step. Relative ones are in the body's frame.
    void AddForce(Vec3 value);
    void AddTorque(Vec3 value);
    void AddRelativeForce(Vec3 value) { AddForce(Rotation() * value); }
    void AddRelativeTorque(Vec3 value) { AddTorque(Rotation() * value); }

    bool kinematic = false;  ///< Nothing moves it but its object.
    int frozen = Freeze::None;

private:
    friend class PhysicsWorld;
    friend class Simulation;
    friend class ContactFinder;
    friend class ContactSolver;
    static constexpr float kDefaultAngularDrag = 0.05f;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
    };
    struct Part {
        Collider* collider = nullptr;
        Shape local;  ///< In the body's frame.
        Shape placed;
        Bounds swept;  ///< All that it may reach in this step.
    };

    [[nodiscard]] bool IsDynamic() const { return !kinematic && solid; }
    /// 1 for each of x, y and z that is not frozen, from the flag of x on.
    [[nodiscard]] Vec3 FreeAxes(int firstFlag) const;
    void MeasureParts();
    void AdoptTeleport();
    void ShowPose(const Pose& shown);
    void ShowSimulatedPose();
    void ShowInterpolatedPose(float fraction);
    void ApplyForces();
    void Advance();

    float mass = 1;
    float drag = 0;
    float airDrag = 0;  ///< Further drag for each unit of speed.
    float angularDrag = kDefaultAngularDrag;
    std::optional<Vec3> chosenCenter;

    std::vector<Part> parts;
    std::vector<WheelCollider*> wheels;
    bool partsStale = true;
    bool solid = false;  ///< Some part is no trigger.
    Vec3 localCenter = kZero;
    Shape localBox;              ///< Around all parts.
    Mat3 unitInertia = Mat3(1);  ///< In the body's frame, for a mass of 1.

    Pose pose;
    Pose previous;  ///< Before the last step.
    Motion motion;
    Vec3 force = kZero;
    Vec3 torque = kZero;
    Vec3 shift = kZero;
    bool teleported = true;
    bool showing = false;       ///< The body itself is moving the object.
    bool interpolated = false;  ///< The object is not at `pose`.
};

}  // namespace kv
