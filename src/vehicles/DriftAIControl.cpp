/*
 * Drives a computer car, one physics step at a time. Drive picks a point near the route, derives
 * steering and throttle from it and hands them to the car. CheckStuck then watches for a car that
 * does not move, and either flips the controls and lets Reverse repeat them for a while, or puts
 * the car back. Both phases count with reverseTimer, so it has to be zero at each change between
 * them.
 */
#include "vehicles/DriftAIControl.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "vehicles/PositioningCar.h"
#include "vehicles/PositioningSystem.h"

namespace kv {
namespace {

constexpr float kLaneReach = 8;  ///< It keeps its lane, up to this far from the route.

constexpr float kSwerveStep = 2;
constexpr float kSwerveReach = 6;
constexpr float kSwervePause = 0.5f;
constexpr float kSwerveSeconds = 2;
constexpr float kSwerveDecay = 0.3f;  ///< Units a second.

constexpr float kStuckThrottle = 0.1f;
constexpr float kStuckSpeed = 1;  ///< Kilometres an hour.

}  // namespace

void DriftAIControl::OnStart() {
    car = Object().Get<WheelVehicle>();
    config = WorldLoading::RegimeSettings().GetAiConfig();
}

void DriftAIControl::PhysicsStep() {
    reversing ? Reverse() : Drive();
}

void DriftAIControl::Drive() {
    const Vec3 target = Object().InverseTransformPoint(ChooseTarget());
    vertical = Throttle(Angle(kForward, target));
    // The angle to the target as a share of the steering limit: with a steerAngle of 30, a target
    // 15 degrees off wants 0.5, and one beyond 30 wants full lock.
    const float wanted = Clamp(Degrees(std::atan2(target.x, target.z)) / car->steerAngle, -1, 1);
    horizontal = MoveTowards(horizontal, wanted, Time::kStep * config.SetSteerAngleSensitivity);
    car->UpdateControls(horizontal, vertical, false);
    CheckStuck();
}

Vec3 DriftAIControl::ChooseTarget() {
    const float progress = PositioningCar::Of(*car).ProgressDistance();
    const auto lookAhead = [&](float offset, float speedFactor) {
        return PositioningSystem::PositioningAndAiPath().GetRoutePosition(progress + offset + speedFactor * car->speed);
    };
    // Speed pulls the two points apart. With the default settings and a speed of 10 they lie at 5
    // - 7 = -2 and 11 + 6 = 17 from the car's progress.
    const Vec3 first = lookAhead(config.OffsetToFirstTargetPoint, config.SpeedFactorToFirstTargetPoint);
    const Vec3 second = lookAhead(config.OffsetToSecondTargetPoint, config.SpeedFactorToSecondTargetPoint);
    const Vec3 middle = (first + second) / 2.0f;
    const Vec3 side = Normalized(Cross(Normalized(second - first), kUp));
    Swerve(side);
    // The car's own distance from the route is part of the target, so it holds its lane instead of
    // joining the others on one line. A car 3 to the side with a swerve of 2 aims 5 to the side.
    return middle + side * Clamp(Dot(car->headPosition() - middle, side) + offsetX, -kLaneReach, kLaneReach);
}

// While a hit is recent, the offset grows by 2 every half second, up to 6. Two seconds after the
// last collision the other car is forgotten, and a full offset then takes 20 seconds to fade.
void DriftAIControl::Swerve(Vec3 side) {
    if (!car->hitedCar) {
        offsetX = MoveTowards(offsetX, 0, kSwerveDecay * Time::kStep);
    } else if (Time::Now() - car->lastCollisionEnter0 > kSwerveSeconds) {
        car->hitedCar = nullptr;
    } else if (Time::Now() - lastSwerveTime > kSwervePause) {
        lastSwerveTime = Time::Now();
        const bool sideLeadsAway = Dot(Object().Position() - car->hitedCar->Object().Position(), side) > 0;
        offsetX = Clamp(offsetX + (sideLeadsAway ? kSwerveStep : -kSwerveStep), -kSwerveReach, kSwerveReach);
    }
}

float DriftAIControl::Throttle(float degreesOffTarget) const {
    const LimitSpeedTriggerZone* limit = CurrentLimitZone();
    // A zone overrides the angle altogether. Outside one, the defaults want 160 when on target and
    // 95 at 15 degrees off.
    const float wanted = limit != nullptr
                             ? limit->LimitSpeed
                             : Lerp(config.MaxSpeed, config.MinSpeed, degreesOffTarget / config.LookAngleSppedFactor);
    const float shortfall = wanted - car->SpeedInHour();
    const float sensitivity = shortfall < 0 ? config.BrakeSensitivity : config.AccelSensitivity;
    // A car at 80 in a zone of 50 gets -1 if the zone needs braking, and otherwise 0, which merely
    // lifts off.
    return Clamp(sensitivity * shortfall, limit != nullptr && limit->NeedBrake ? -1 : 0, 1);
}

void DriftAIControl::CheckStuck() {
    const bool stuck = vertical > kStuckThrottle && car->SpeedInHour() < kStuckSpeed;
    if (stuck && reverseTimer < config.ReverceWaitTime) {
        reverseTimer += Time::kStep;
        return;
    }
    // Reached when the car moves again or has waited long enough; either way the next count starts
    // from zero, including the one in Reverse.
    reverseTimer = 0;
    if (!stuck) return;
    if (Time::Now() - lastReverseTime > config.BetweenReverceTimeForReset) {
        reversing = true;
        // Flipped once here, because Reverse sends the stored values unchanged.
        vertical = -vertical;
        horizontal = -horizontal;
    } else {
        vertical = horizontal = 0;
        car->ResetPosition();
    }
}

void DriftAIControl::Reverse() {
    if (reverseTimer >= config.ReverceTime) {
        // Taken at the end of reversing, so the time it spent reversing does not count towards the
        // window for a reset.
        lastReverseTime = Time::Now();
        reverseTimer = 0;
        reversing = false;
    } else {
        reverseTimer += Time::kStep;
        car->UpdateControls(horizontal, vertical, false);
    }
}

}  // namespace kv
