/*
 * Flies the body in physics steps: the controls set the engine force, which sets the lift, the
 * rotor speed and the pitch of the sound. The order of the calls matters, as Lift uses the force
 * that RunEngine has just set, and Tilt the stick that Move has just updated. Contacts keep
 * onGround, which changes how the engine, the pedals and the stick behave.
 */
#include "vehicles/HelicopterController.h"

#include <algorithm>

#include "model/Sound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "vehicles/LiveCanvas.h"
#include "vehicles/VehicleTest.h"

namespace kv {
namespace {

constexpr float kStep = Time::kStep;

// What the engine gains or loses each step.
constexpr float kThrottle = 0.1f;
constexpr float kDescentShare = 0.003f;
constexpr float kIdleLoss = 0.025f;
constexpr float kIdleShare = 0.001f;
constexpr float kMostIdleShare = 0.07f;
constexpr float kParkedLoss = 0.06f;
constexpr float kParkedAbove = 15;
/// Standing this far above its engine value, the engine catches up in leaps.
constexpr float kHighGround = 10;
constexpr float kStalled = 0.5f;

// A rotor of four blades, limited to 3720 / 4 = 930 degrees a second, is at full speed from an
// engine force of 23.25.
constexpr float kRotorSpeedPerForce = 40;
constexpr float kForceAtNormalPitch = 40;
constexpr float kMaxPitch = 1.2f;

constexpr float kEffectiveHeight = 180;  ///< Where lift fades to nothing.
constexpr float kDescentForce = 15;
constexpr float kForwardForce = 10;
constexpr float kPedalTorque = 15;
constexpr float kTurnForce = 3;
constexpr float kBankedTurn = 1.5f;
constexpr Vec2 kMaxTilt{30, 20};
constexpr float kLostHeight = -7;

/// One axis of the stick: it follows the control in the air, and comes back by itself, faster on the ground.
float NextStick(float stick, float control, bool onGround) {
    constexpr float kLeastPush = 0.001f;
    const float push = kStep * (onGround ? -glm::sign(stick) : control);
    const float moved = Clamp(stick + push, -1, 1);
    // With no control pushed, the stick creeps back at half the rate of a full push, so a full
    // deflection fades in about two seconds.
    return std::abs(push) < kLeastPush ? MoveTowards(moved, 0, kStep / 2) : moved;
}

}  // namespace

void HelicopterController::OnCreate() {
    body = Object().Get<RigidBody>();
    sound = Object().Add<AudioSource>();
    sound->SetClip(Sound::GetClip(AudioName::helicopter));
    sound->loop = true;
    sound->pitch = 0;
    sound->volume = Sound::Volume();
    sound->Play();
}

void HelicopterController::OnDestroy() {
    // OnCreate added the source to the object, so it has to go with this component even if the
    // object stays.
    if (sound) sound->Destroy();
}

void HelicopterController::OnContactBegin(const Contact& contact) {
    // Touching a wall is no landing.
    if (contact.other->tag != Physics::kWallTag) onGround = true;
}

float HelicopterController::currentHeight() const {
    return body->Position().y;
}

void HelicopterController::PhysicsStep() {
    const LiveCanvas* overlay = LiveCanvas::Instance();
    // Without an overlay the controls are neutral, so the engine runs down rather than holding its
    // force.
    const FlightControls controls = overlay != nullptr ? overlay->controls : FlightControls();
    RunEngine(controls);
    Lift(controls);
    Move(controls);
    Tilt();
    Constrain();
    if (auto* test = currentHeight() < kLostHeight ? Object().Get<VehicleTest>() : nullptr) test->Failed();
}

void HelicopterController::RunEngine(const FlightControls& controls) {
    if (controls.jumping) {
        SetEngineForce(engineForce + kThrottle);
        const float lag = currentHeight() - engineForce;
        // This closes half the gap in one step: at height 50 with the engine at 24, the lag is 26
        // and the force becomes 37. The list of rotors must not be empty here.
        if (onGround && rotors.front()->isMaxSpeed() && lag > kHighGround) SetEngineForce(engineForce + lag / 2);
    }
    if (controls.downing) SetEngineForce(engineForce - (kThrottle + kDescentShare * engineForce));
    if (!controls.jumping && !controls.downing) {
        // Letting go loses less than descending does: at a force of 50, 0.05 + 0.025 = 0.075 a
        // step against 0.1 + 0.15 = 0.25.
        SetEngineForce(engineForce - (std::min(kIdleShare * engineForce, kMostIdleShare) + kIdleLoss));
        if (onGround && engineForce > kParkedAbove) SetEngineForce(engineForce - kParkedLoss);
    }
}

void HelicopterController::SetEngineForce(float value) {
    // The force has a floor but no ceiling here. Rotors limit their own speed, and the sound stops
    // rising at a force of 48, where its pitch is 1.2.
    engineForce = std::max(value, 0.0f);
    for (HeliRotorController* rotor : rotors) rotor->SetRotarSpeed(engineForce * kRotorSpeedPerForce);
    sound->pitch = std::min(engineForce / kForceAtNormalPitch, kMaxPitch);
}

void HelicopterController::Lift(const FlightControls& controls) {
    // Lift thins out evenly with height: at 90 half of the engine force is left, at 180 none. This
    // is what makes a steady force settle at some height.
    const float air = 1 - Clamp01(currentHeight() / kEffectiveHeight);
    const float power = std::max(engineForce - (controls.downing ? kDescentForce : 0), 0.0f);
    // The force is relative to the body, so a tilted craft is also pulled sideways. Multiplying by
    // the mass makes light and heavy models fly alike.
    body->AddRelativeForce(kUp * (air * power * body->Mass()));
}

void HelicopterController::Move(const FlightControls& controls) {
    // The pedals do nothing on the ground, and right wins when both are held.
    const float pedal = onGround ? 0 : controls.turnRight ? 1 : controls.turnLeft ? -1 : 0;
    body->AddRelativeTorque(kUp * (pedal * (kPedalTorque - std::abs(hMove.y)) * body->Mass()));
    hMove = {NextStick(hMove.x, controls.ADKeyDown, onGround), NextStick(hMove.y, controls.WSKeyDown, onGround)};

    // Pulling back gives no thrust of its own; it only tilts the craft.
    const float ahead = std::max(0.0f, hMove.y);
    // Speeding ahead changes how sharply the stick turns: at half forward the turn is unchanged,
    // at full forward it is halved.
    const float turn = Lerp(hMove.x, hMove.x * (kBankedTurn - ahead), ahead);
    hTurn = Lerp(hTurn, kTurnForce * turn, kStep * kTurnForce);
    body->AddRelativeTorque(kUp * (hTurn * body->Mass()));
    body->AddRelativeForce(kForward * (ahead * kForwardForce * body->Mass()));
}

void HelicopterController::Tilt() {
    hTilt = Lerp(hTilt, hMove * kMaxTilt, kStep);
    // Roll and pitch are set from the stick, while the yaw is read back from the body, so that the
    // torques from Move keep steering it.
    body->MoveRotation(Euler(hTilt.y, EulerAngles(body->Rotation()).y, -hTilt.x));
}

void HelicopterController::Constrain() {
    if (onGround && engineForce < kStalled) {
        // A parked craft can still settle vertically, but cannot slide or turn. In the air with a
        // force under 0.5, neither branch applies and the last setting stays.
        body->frozen = Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation;
    } else if (engineForce > kStalled) {
        body->frozen = Freeze::RotationX | Freeze::RotationZ;
    }
}

}  // namespace kv
