#pragma once

#include <optional>

#include "platform/math/Rotation.h"
#include "platform/scene/Component.h"

namespace kv {

class Collider;

/// A tyre's grip, as a multiple of its load, against how much it slips.
struct FrictionCurve {
    float peak = 1;     ///< Until the slip reaches 1.
    float sliding = 1;  ///< From a slip of 2 on.

    void Describe(Fields& fields);
    [[nodiscard]] float At(float slip) const { return Lerp(peak, sliding, std::abs(slip) - 1); }
};

struct WheelHit {
    Handle<Collider> collider;
    Vec3 point = kZero;
    Vec3 normal = kUp;
    float load = 0;  ///< Newtons.
    /// Both signed; a size of about 1 is a slide.
    float forwardSlip = 0;
    float sidewaysSlip = 0;
};

/// A ray with a spring and a tyre, for the rigid body on or above its object; without one it does nothing. It takes its
/// hub from its object but its up and forward from the body, so the object may spin. At rest the hub is where it was
/// built, whatever the body weighs. Queries do not find it.
///
/// Authored: the fields from `radius` to `sidewaysFriction`. The defaults suit every car; give "radius" alone.
class WheelCollider final : public Component {
public:
    static constexpr int kOrder = -900;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;

    [[nodiscard]] bool IsGrounded() const { return hit.has_value(); }
    /// As of the last step.
    [[nodiscard]] const std::optional<WheelHit>& GroundHit() const { return hit; }
    /// The hub, where the suspension now holds it.
    [[nodiscard]] Vec3 WorldPosition() const;
    /// The body's rotation, then steer, then roll.
    [[nodiscard]] Quat WorldRotation() const;

    float radius = 1;
    Vec3 center = kZero;     ///< The hub in the object's space.
    float travel = 0.3f;     ///< How far the hub may rise or drop.
    float frequency = 2.2f;  ///< Of the spring, in hertz.
    float dampingRatio = 0.8f;
    /// Where the tyre pushes the body: 0 on the ground, 1 level with the centre of mass, so that it cannot tip it.
    float forceHeight = 0.8f;
    float slipAngle = 8;  ///< Degrees between heading and travel at which the tyre starts to slide.
    /// How much of the steer angle bends the path, for vehicles that are also turned by other means.
    float steerShare = 0.5f;
    FrictionCurve forwardFriction{4, 3.6f};
    FrictionCurve sidewaysFriction{3.2f, 3.2f};

    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;  ///< Degrees, positive to the right.

private:
    friend class PhysicsWorld;
    friend class WheelSolver;

    [[nodiscard]] Quat BodyRotation() const;

    std::optional<WheelHit> hit;
    Handle<SceneObject> bodyObject;
    Vec3 hubInBody = kZero;
    float massShare = 0;    ///< Of the body, at rest.
    float compression = 0;  ///< How far the hub is above its rest.
    float roll = 0;         ///< Degrees.
    float rollSpeed = 0;    ///< Degrees a second.
};

}  // namespace kv
