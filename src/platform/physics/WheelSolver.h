#pragma once

#include <span>
#include <vector>

#include "platform/physics/Motion.h"

namespace kv {

class SceneObject;
class WheelCollider;

/// Works out one step's spring and tyre impulses. A body's wheels are solved together, against the velocity that the
/// step will end with, so that stiff springs stay calm and a standing car does not creep.
class WheelSolver {
public:
    /// Notes where the wheels sit on their body and how much of its weight each carries.
    static void Mount(std::span<WheelCollider* const> wheels, const SceneObject& body, Vec3 localCenterOfMass);

    void Solve(std::span<WheelCollider* const> wheels, Vec3 position, Quat rotation, float mass, Motion& motion);

private:
    /// One direction in which a wheel pushes its body.
    struct Push {
        Vec3 direction = kUp;
        Vec3 point = kZero;
        float response = 0;
        float impulse = 0;

        Push() = default;
        Push(const Motion& motion, Vec3 direction, Vec3 point);
        [[nodiscard]] float Speed(const Motion& motion) const { return Dot(motion.VelocityAt(point), direction); }
        void SetImpulse(Motion& motion, float value);
    };
    struct Tyre {
        WheelCollider* wheel = nullptr;
        Push spring, bumpStop, forward, sideways;
        float springImpulse = 0;  ///< If the hub stood still.
        float springDamping = 0;  ///< Impulse lost for each unit of speed away from the ground.
        float leastRise = 0;      ///< The speed from the ground that keeps the hub within its travel.
        float slideSpeed = 0;     ///< The sideways speed of a slip of 1.
        float forwardGrip = 0;
        float sidewaysGrip = 0;
        float wantedForward = 0;  ///< The impulse that motor and brake ask for.
    };

    void FindGround(WheelCollider& wheel, Vec3 position, Quat rotation, float mass, const Motion& motion);
    static void Relax(Tyre& tyre, Motion& motion);
    static void Report(const Tyre& tyre, const Motion& motion);

    std::vector<Tyre> tyres;
};

}  // namespace kv
