/*
 * Drives the car in each physics step. PhysicsStep first measures speed, direction and ground
 * contact, because the steering, motor, boost and recovery that follow all work from those
 * figures. Recover comes last, since it may move the car and stop it. The torque, boost force and
 * boost time come from the model's stats through BuildAtts, which must have run before the first
 * step for them to count.
 */
#include <algorithm>

#include "model/PieceNetworkObject.h"
#include "model/Sound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/math/Curve.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "vehicles/WheelVehicle.h"

namespace kv::VehicleBehaviour {
namespace {

/// By kilometres an hour.
const Curve kBrakeTorque{{5, 5}, {20, 130}, {45, 300}, {150, 800}};
/// By the accel stat: the speed below which a computer car boosts.
const Curve kBoostTrigger{{450, 6.8f}, {1000, 12.9f}, {2000, 17.5f}, {4000, 26}};

constexpr float kBaseTorque = 450;
constexpr float kTorquePerAccel = 0.7f;
constexpr float kBaseBoostForce = 400;
constexpr float kForcePerBoost = 4;
constexpr float kEnergyPerSecond = 50;

constexpr float kFullReverse = -0.99f;
constexpr float kCrawl = 4;  ///< Kilometres an hour below which the motor may turn the other way.
constexpr float kRollBackBrakeShare = 0.3f;
constexpr float kDownforce = 5;  ///< Newtons for each kilometre an hour.

constexpr float kEmptyBoost = 0.002f;
constexpr float kComputerBoost = 10;
constexpr float kPlayerNudge = 0.00001f;  ///< Units a step for each newton of boost.
constexpr float kComputerNudge = kPlayerNudge / 2;

/// Degrees a second at full lock, on top of what the tyres do.
float PlayerYawRate(float speed) {
    // Gives 16 up to 5 m/s, 40 at 8 and 64 from 11 on, so the player can turn even at a
    // standstill.
    return Clamp(speed - 3, 2, 8) * 8;
}

float ComputerYawRate(float speed) {
    return std::max(0.0f, speed - 2) * 10;
}

}  // namespace

// Speed 1000 gives a torque of 450 + 550 * 0.7 = 835, and anything up to 450 gives the base
// torque. Energy 250 gives 5 seconds of boost, and the car starts with all of it.
void WheelVehicle::BuildAtts() {
    const PieceNetworkObject::CarAtts atts = model->GetCarAtts();
    accel = static_cast<float>(atts.Speed);
    motorTorque = kBaseTorque + std::max(0.0f, (accel - kBaseTorque) * kTorquePerAccel);
    boostForce = kBaseBoostForce + static_cast<float>(atts.Boost) * kForcePerBoost;
    boost = maxBoost = static_cast<float>(atts.Energy) / kEnergyPerSecond;
}

void WheelVehicle::UpdateControls(float horizontal, float vertical, bool brake) {
    steering = horizontal;
    throttle = vertical;
    handbrake = brake;
}

int WheelVehicle::CarDirection() const {
    if (speed < 1) return 0;
    return std::abs(VelocityAngle) < 90 ? 1 : -1;
}

void WheelVehicle::PhysicsStep() {
    const Vec3 velocity = body->Velocity();
    speed = Length(velocity);
    VelocityAngle = -SignedAngle(velocity, Object().Forward(), kUp);
    groundedCount = static_cast<int>(std::ranges::count_if(wheels, &WheelCollider::IsGrounded));
    if (!isPlayer) {
        // Refilled in each step, so a computer car never runs out; only its speed decides when it
        // boosts.
        boost = kComputerBoost;
        boosting = kBoostTrigger.Evaluate(accel) >= speed;
    }
    Turn();
    Propel(Dot(velocity, Object().Forward()) < 0);
    Boost();
    body->AddRelativeForce(kDown * (SpeedInHour() * kDownforce));
    Recover();
}

void WheelVehicle::Turn() {
    // Set even when steering is 0, so that the wheels straighten again.
    for (WheelCollider* wheel : turnWheel) wheel->steerAngle = steering * steerAngle;
    if (steering == 0) return;
    const float yawRate = isPlayer ? PlayerYawRate(speed) : ComputerYawRate(speed);
    body->MoveRotation(body->Rotation() * AngleAxis(steering * yawRate * Time::kStep, kUp));
}

// The motor pulls forward unless the player holds full reverse. Going forward at 45 km/h, full
// reverse cuts the motor and brakes with 300; below kCrawl, or once moving back, it drives
// backwards. Rolling back at 45 without reverse, the car brakes with 90 while the motor still
// pulls forward.
void WheelVehicle::Propel(bool movingBack) const {
    const bool reversing = isPlayer && throttle < kFullReverse;
    const bool drives = SpeedInHour() < kCrawl || movingBack == reversing;
    const float brake = drives ? 0 : kBrakeTorque.Evaluate(SpeedInHour()) * (reversing ? 1 : kRollBackBrakeShare);
    for (WheelCollider* wheel : wheels) {
        wheel->brakeTorque = brake;
        wheel->motorTorque = !reversing ? motorTorque : drives ? -motorTorque : 0;
    }
}

void WheelVehicle::Boost() {
    const bool firing = boosting && boost > kEmptyBoost;
    const float nudge = firing ? boostForce * (isPlayer ? kPlayerNudge : kComputerNudge) : 0;
    fullspeed = (speed + nudge) * kHourlyPerSecond;
    // Comes before the early return, so that the flames also go out when the boost ends.
    ShowBoost(firing);
    if (!firing) return;
    body->AddRelativeForce(kForward * boostForce);
    body->Shift(body->Rotation() * kForward * nudge);
    boost = std::max(0.0f, boost - Time::kStep);
}

void WheelVehicle::ShowBoost(bool on) const {
    // The first flame stands for all of them. Acting only on a change keeps the sound from
    // starting afresh in each step.
    if (boostParticles.empty() || boostParticles.front()->IsPlaying() == on) return;
    for (ParticleSystem* flame : boostParticles) on ? flame->Play() : flame->Stop();
    // A computer car's boost flickers on and off at its top speed.
    if (!on || !isPlayer || !boostSource) return;
    boostSource->volume = Sound::Volume();
    boostSource->Play();
}

}  // namespace kv::VehicleBehaviour
