#pragma once

#include "vehicles/AIControlBase.h"
#include "vehicles/GameBalance.h"
#include "vehicles/WheelVehicle.h"

namespace kv {

/// Steers the race car on its object along the circuit. A computer car always drives at full power, so the throttle
/// worked out here only tells whether the car is stuck, and reversing only reverses the steering.
class DriftAIControl final : public AIControlBase {
public:
    void OnStart() override;
    void PhysicsStep() override;

    [[nodiscard]] bool IsReversing() const { return reversing; }

private:
    void Drive();
    [[nodiscard]] Vec3 ChooseTarget();
    void Swerve(Vec3 side);
    [[nodiscard]] float Throttle(float degreesOffTarget) const;
    void CheckStuck();
    void Reverse();

    GameBalance::AiConfig config;
    Handle<WheelVehicle> car;
    bool reversing = false;
    float reverseTimer = 0;  ///< Seconds stuck, or seconds spent reversing.
    float lastReverseTime = 0;
    float offsetX = 0;  ///< How far it steers to the side, away from a car that it hit.
    float lastSwerveTime = 0;
};

}  // namespace kv
