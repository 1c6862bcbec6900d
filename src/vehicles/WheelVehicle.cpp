/*
 * Turns a model into a car that rolls on its wheel bricks, and handles what befalls it: knocks,
 * stranding and the return to the track. OnCreate settles which wheels roll and which steer, and
 * OnStart derives the centre of mass and head position from them. A contact may knock the car up
 * at once, while Recover, the last call of a physics step, ends that state later. The Ghost layer
 * goes with Hited and Reset, and Brick with the return to Default.
 */
#include "vehicles/WheelVehicle.h"

#include <algorithm>

#include "model/Layer.h"
#include "model/ListHelper.h"
#include "model/PieceNetworkObject.h"
#include "model/SceneType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assert.h"
#include "platform/core/Published.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "vehicles/VehicleTest.h"

// Setting the car up, and what happens to it. The driving itself is in WheelVehicleDriving.cpp.
namespace kv::VehicleBehaviour {
namespace {

constexpr float kAxleGap = 1;  ///< Wheels no further apart than this, front to back, steer together.
constexpr Vec3 kKeel{0, -0.2f, 0};
constexpr float kHeadOffset = 2;

constexpr float kContactPause = 1;
constexpr float kKnockSpeed = 9;
constexpr float kKnockLeadOfPlayer = 4;  ///< How much faster the other car must be.
constexpr float kKnockLeadOfComputer = 8;
constexpr float kKnockLift = 40;

constexpr float kKnockedTime = 4.8f;
constexpr float kGhostTime = 3;
constexpr float kResetPause = 5;
constexpr float kFallenPatience = 5;
constexpr float kStrandedPatience = 8;

float LocalZ(const WheelCollider* wheel) {
    return wheel->Object().LocalPosition().z;
}

// The middle of the box around the wheel centres, not their mean, so a doubled axle does not pull
// it: centres at z 0, 0.5 and 4 give about 2, not 1.5.
Vec3 CalcCenterOfMass(const Wheels& wheels) {
    if (wheels.empty()) return kZero;
    Bounds bounds = Bounds::FromSize(wheels.front()->center, {0.001f, 1, 0.001f});
    for (const WheelCollider* wheel : wheels) bounds.Encapsulate(wheel->center);
    return bounds.center;
}

}  // namespace

WheelVehicle* WheelVehicle::PlayerCar() {
    return Published<WheelVehicle>::Get();
}

void WheelVehicle::Describe(Fields& fields) {
    fields("boostParticles", boostParticles);
    fields("boostClip", boostClip);
    fields("boostSource", boostSource);
}

void WheelVehicle::OnCreate() {
    model = Object().Get<PieceNetworkObject>();
    body = Object().Get<RigidBody>();
    KV_ASSERT(model && body);
    if (boostClip && boostSource) boostSource->SetClip(boostClip);
    // Wheels handed to the constructor are taken as they are; only those found here are set
    // rolling and have their parts fixed to the body.
    if (wheels.empty()) {
        for (WheelCollider* wheel : Object().GetAllBelow<WheelCollider>()) {
            SetRolling(*wheel, true);
            wheels.push_back(wheel);
        }
        FixWheelPartsToBody();
    }
    SetWheels();
}

RigidBody& WheelVehicle::rb() const {
    return *body;
}

PieceNetworkObject& WheelVehicle::pno() const {
    return *model;
}

// A collider below a wheel would spin with it. Each gets a twin in the same pose on the car's own
// object, then is switched off so that the two don't overlap.
void WheelVehicle::FixWheelPartsToBody() const {
    for (const WheelCollider* wheel : wheels) {
        for (const SceneObject* part : wheel->Object().Children()) {
            Collider* spinning = part->Get<Collider>();
            if (spinning == nullptr) continue;
            SceneObject& copy = SceneObject::Create(part->name, &Object());
            copy.SetPose(part->Position(), part->Rotation());
            if (const auto* box = part->Get<BoxCollider>()) copy.Add<BoxCollider>(box->Size(), box->Center());
            if (const auto* convex = part->Get<ConvexCollider>()) copy.Add<ConvexCollider>(convex->Hull());
            spinning->SetEnabled(false);
        }
    }
}

// Steered wheels are gathered from the front until a gap wider than kAxleGap. Each is compared
// with the one before it, not the foremost: at z 3, 2.5, 1.8 and 0 the first three steer. It
// appends to turnWheel, so it must run only once.
void WheelVehicle::SetWheels() {
    std::ranges::stable_sort(wheels, {}, LocalZ);
    for (auto wheel = wheels.rbegin(); wheel != wheels.rend(); ++wheel) {
        if (!turnWheel.empty() && LocalZ(turnWheel.back()) - LocalZ(*wheel) > kAxleGap) break;
        turnWheel.push_back(*wheel);
    }
}

void WheelVehicle::SwapTurnWheel() {
    Wheels others = wheels;
    std::erase_if(others, [&](const WheelCollider* wheel) { return ListHelper::Contains(turnWheel, wheel); });
    turnWheel = std::move(others);
}

void WheelVehicle::OnStart() {
    BuildAtts();
    body->SetCenterOfMass(CalcCenterOfMass(wheels) + kKeel);
    localHead = CalcLocalHead(kHeadOffset);
}

Vec3 WheelVehicle::CalcLocalHead(float offset) const {
    if (turnWheel.size() < 2) return kZero;
    const Vec3 middle = (turnWheel[0]->Object().LocalPosition() + turnWheel[1]->Object().LocalPosition()) / 2.0f;
    return middle + kForward * (turnWheel[0]->radius + offset);
}

Vec3 WheelVehicle::headPosition() const {
    return Object().TransformPoint(localHead);
}

void WheelVehicle::Update() {
    if (state == CarState::Reset && Time::Now() - lastResetTime > kGhostTime) {
        model->SetLayer(Layer::Brick);
        state = CarState::Default;
    }
    if (Input::WasPressed(KeyCode::C) && CurrentSceneType() != SceneType::IsRacing) {
        model->SetPoseWithoutChild(Object().Position(), LookRotation(-Object().Forward(), Object().Up()));
        SwapTurnWheel();
    }
}

void WheelVehicle::OnContactBegin(const Contact& contact) {
    CollisionAction(*this, contact);
    if (contact.other->layer == Layer::Terrain) return;
    lastCollisionEnter0 = Time::Now();
    // Measured from the last contact that counted: of contacts at 10, 10.5 and 11.2 s, the first
    // and third count.
    if (Time::Now() - lastCollisionEnter1 < kContactPause) return;
    lastCollisionEnter1 = Time::Now();

    auto* other = contact.other->Get<WheelVehicle>();
    if (other == nullptr) return;
    const float lead = other->isPlayer ? kKnockLeadOfPlayer : kKnockLeadOfComputer;
    // Both speeds date from the last PhysicsStep. With this car at 6 and the other at 11, the lead
    // of 5 is enough for the player's car but not for a computer car.
    if (other->speed - speed > lead && other->speed > kKnockSpeed) {
        body->SetVelocity(body->Velocity() + kUp * kKnockLift);
        state = CarState::Hited;
        model->SetLayer(Layer::Ghost);
    } else {
        hitedCar = other;
    }
}

void WheelVehicle::Recover() {
    if (state != CarState::Hited) {
        // More than half the wheels must touch, the half rounded down: 3 of 4, or 2 of 3.
        resetTime = groundedCount > std::ssize(wheels) / 2 ? 0 : resetTime + Time::kStep;
    } else if (Time::Now() - lastCollisionEnter1 > kKnockedTime) {
        // Solid again before ResetPosition, which can refuse and would otherwise leave the car a
        // ghost.
        state = CarState::Default;
        model->SetLayer(Layer::Brick);
        ResetPosition();
    }
    // Only enough grounded wheels clear resetTime, so this can fire step after step; kResetPause
    // keeps a race car from being moved each time.
    if (resetTime > (Object().Position().y < 0 ? kFallenPatience : kStrandedPatience)) ResetFailed();
}

void WheelVehicle::ResetFailed() {
    if (CurrentSceneType() == SceneType::IsRacing) {
        ResetPosition();
    } else if (auto* test = Object().Get<VehicleTest>()) {
        test->Failed();
    }
}

void WheelVehicle::SetPosition(Vec3 position, Quat rotation) {
    Object().SetPose(position, rotation);
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
}

void WheelVehicle::ResetPosition() {
    const auto* progress = Object().Get<IRespawnPoint>();
    const std::optional<Ray> point = progress != nullptr ? progress->RespawnPoint() : std::nullopt;
    if (!point || Time::Now() - lastResetTime < kResetPause) return;
    state = CarState::Reset;
    model->SetLayer(Layer::Ghost);
    lastResetTime = Time::Now();
    steering = throttle = 0;
    SetPosition(point->origin, LookRotation(point->direction));
    ++resetCount;
    ResetCarAction();
}

}  // namespace kv::VehicleBehaviour
