/*
 * Measures how far a car has come by keeping a point on the route ahead of it. Passing the point
 * moves it on, and straying from it moves it back and flags the wrong direction. Progress runs on
 * over the laps instead of starting again at 0.
 */
#include "vehicles/PositioningCar.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "vehicles/GameController.h"
#include "vehicles/PositioningSystem.h"

namespace kv {
namespace {

constexpr float kLeastStride = 0.5f;
constexpr float kStrayDistance = 10;  ///< How much further from its point a car must get to lose progress.

const WaypointCircuit& Circuit() {
    return PositioningSystem::PositioningAndAiPath();
}

}  // namespace

PositioningCar& PositioningCar::Of(const WheelVehicle& car) {
    return *car.Object().Get<PositioningCar>();
}

void PositioningCar::OnCreate() {
    car = Object().Get<WheelVehicle>();
    HeadFor(0);
}

void PositioningCar::HeadFor(float distance) {
    progress = distance;
    point = Circuit().GetRoutePoint(distance);
}

float PositioningCar::Overshoot() const {
    // Positive once the car has passed the point along the route; being off to one side makes no
    // difference.
    return Dot(Object().Position() - point.position, point.direction);
}

float PositioningCar::DistanceToPoint() const {
    return Distance(Object().Position(), point.position);
}

void PositioningCar::PhysicsStep() {
    // A car that is in the air or has been hit neither gains nor loses progress.
    if (GameController::InPause() || car->groundedCount <= 0 || car->state == CarState::Hited) return;
    if (Overshoot() > 0) {
        Advance();
    } else if (progress > 0 && Overshoot() < 0 && DistanceToPoint() > measuredDistance + kStrayDistance) {
        FallBack();
    }
}

void PositioningCar::Advance() {
    const float before = progress;
    // The least stride keeps the loop moving when the speed is near zero or negative.
    const float stride = std::max(kLeastStride, car->speed * Time::kStep);
    for (int strides = 1; Overshoot() > 0; ++strides) {
        // From some places far off a route, all of it looks passed. That is no progress.
        if (strides * stride > Circuit().Length()) return HeadFor(before);
        HeadFor(progress + stride);
    }
    // The distance after a move is the base for the stray test: from 4, the car must get beyond 14
    // to fall back.
    measuredDistance = DistanceToPoint();
    furthest = std::max(furthest, progress);
    wrongDirection = false;
    // On a circuit of 500, lap 2 is complete once progress exceeds 1000.
    if (progress > Circuit().Length() * lap) CompleteLap();
}

void PositioningCar::FallBack() {
    // Goes back by half the distance: 8 for a car that is 16 away. Measuring again then demands
    // another 10 of straying before the next fall.
    HeadFor(progress - DistanceToPoint() / 2);
    measuredDistance = DistanceToPoint();
    wrongDirection = true;
}

void PositioningCar::CompleteLap() {
    // Progress stays beyond the last lap, so without this the finish would be announced again.
    if (finished) return;
    // Raised before the count goes up, so listeners get the lap just completed.
    OnFinishLapAction(lap);
    if (lap < PositioningSystem::LapsCount()) {
        ++lap;
    } else {
        finished = true;
        OnFinishRaceAction();
    }
}

std::optional<Ray> PositioningCar::RespawnPoint() const {
    // A car that has not yet advanced has no place to return to.
    if (furthest == 0) return std::nullopt;
    const WaypointCircuit::RoutePoint last = Circuit().GetRoutePoint(furthest);
    return Ray{last.position, last.direction};
}

}  // namespace kv
