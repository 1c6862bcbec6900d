#pragma once

#include "vehicles/WaypointCircuit.h"
#include "vehicles/WheelVehicle.h"

namespace kv {

/// Follows a race car's progress along the circuit and counts its laps. The race adds it to each of its cars.
class PositioningCar final : public Component, public IRespawnPoint {
public:
    /// Of a car in the race.
    [[nodiscard]] static PositioningCar& Of(const WheelVehicle& car);

    void OnCreate() override;
    void PhysicsStep() override;
    [[nodiscard]] std::optional<Ray> RespawnPoint() const override;

    /// Of the route point that the car is heading for, over all laps.
    [[nodiscard]] float ProgressDistance() const { return progress; }
    /// The furthest that it has come.
    [[nodiscard]] float LastCorrectProgressDistance() const { return furthest; }
    /// From 1.
    [[nodiscard]] int CurrentLap() const { return lap; }
    [[nodiscard]] bool IsWrongDirection() const { return wrongDirection; }
    [[nodiscard]] bool IsFinished() const { return finished; }

    Signal<int /*lap*/> OnFinishLapAction;
    Signal<> OnFinishRaceAction;

private:
    void HeadFor(float distance);
    /// How far the car is beyond the route point, along the route's direction there.
    [[nodiscard]] float Overshoot() const;
    [[nodiscard]] float DistanceToPoint() const;
    void Advance();
    void FallBack();
    void CompleteLap();

    Handle<WheelVehicle> car;
    WaypointCircuit::RoutePoint point;
    float progress = 0;
    float furthest = 0;
    float measuredDistance = 0;  ///< From the car to `point` when that was chosen.
    int lap = 1;
    bool wrongDirection = false;
    bool finished = false;
};

}  // namespace kv
