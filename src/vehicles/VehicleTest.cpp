/*
 * Runs a test drive or flight by adding components to a model and taking them off again. The
 * constructor records the poses of the model, its bricks and the camera; Begin, Lend and HandOver
 * then set the test up, and Failed undoes it. A helicopter is handed over at once, while a car
 * first goes through CheckCar, a routine that waits over several frames for its wheels to touch
 * the ground. Both entries refuse to start while Current() gives a test, which Begin publishes.
 */
#include "vehicles/VehicleTest.h"

#include <algorithm>
#include <ranges>

#include "editor/MainCameraController.h"
#include "history/actions/SelectAction.h"
#include "model/GameManager.h"
#include "model/InputLock.h"
#include "model/ListHelper.h"
#include "model/MathHelper.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/SceneType.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "vehicles/CameraFollow.h"
#include "vehicles/EngineSoundManager.h"
#include "vehicles/HelicopterController.h"
#include "vehicles/LiveMode.h"
#include "vehicles/MovingShadow.h"
#include "vehicles/Rotors.h"
#include "vehicles/WheelVehicle.h"

namespace kv {
namespace {

constexpr float kCarMass = 3750;
constexpr float kCarDrag = 0.05f;
constexpr float kCarCameraSteepness = 1;
constexpr float kSideOn = 0.001f;  ///< Seen exactly from the side, a car goes the way its wheels face.
constexpr float kSettleTime = 3;   ///< Seconds from the first wheel's touch for the others to follow.
constexpr float kSettleLock = 0.04f;

constexpr float kHelicopterMass = 100;
constexpr float kHelicopterDrag = 1;
constexpr float kHelicopterAngularDrag = 4;
constexpr float kHelicopterCameraSteepness = 2;

constexpr float kCameraReturnSpeed = 55;

/// Along the longer side of the fuselage, towards the main rotor, which comes first.
Vec3 NoseOf(const PieceNetworkObject& model, const std::vector<Rotateable>& rotateables) {
    std::optional<Bounds> fuselage;
    for (const PieceObject* brick : model.pieceList()) {
        // A rotor does not count its own brick as carried, so that brick may still belong to the
        // fuselage, while the blades that it turns do not stretch the box.
        const auto carries = [&](const Rotateable& one) {
            return &one.rotor->Object() != &brick->Object() && ListHelper::Contains(one.hierarchy, brick);
        };
        if (std::ranges::any_of(rotateables, carries)) continue;
        // Starts from a tiny box at the first brick; one that started at the origin would pull the
        // centre towards it.
        if (!fuselage) fuselage = Bounds::FromSize(brick->position(), Vec3(0.01f));
        fuselage->Encapsulate(brick->position());
    }
    if (!fuselage) return kForward;
    const Vec3 toRotor = rotateables.front().rotor->Object().Position() - fuselage->center;
    // With extents of 4 in x and 2 in z and the rotor at x = -1 from the centre, the nose is
    // kLeft. Equal extents go along z, and a rotor exactly in the middle then gives kForward.
    if (fuselage->extents.x > fuselage->extents.z) return toRotor.x > 0 ? kRight : kLeft;
    return toRotor.z < 0 ? kBack : kForward;
}

}  // namespace

VehicleTest::Location::Location(SceneObject& object)
    : object(object), position(object.Position()), rotation(object.Rotation()) {}

VehicleTest::VehicleTest(PieceNetworkObject& model) : model(model) {
    // The model must come before its bricks, because ApplySnapshot restores in this order and
    // moving a parent carries its children along.
    snapshot.emplace_back(model.Object());
    for (const PieceObject* brick : model.pieceList()) snapshot.emplace_back(brick->Object());
    if (const MainCameraController* controller = GameManager::Camera()) camera.emplace(controller->Object());
}

VehicleTest* VehicleTest::Current() {
    return Published<VehicleTest>::Get();
}

// Adds a component to the model for the length of the test and notes it in `lent`. One that is
// added by other means would stay on the model after Failed.
template <class T, class... Args>
T& VehicleTest::Lend(Args&&... args) {
    T& component = Object().Add<T>(std::forward<Args>(args)...);
    lent.push_back(&component);
    return component;
}

VehicleTest& VehicleTest::Begin(PieceNetworkObject& model) {
    auto& test = model.Object().Add<VehicleTest>(model);
    Published<VehicleTest>::Set(test);
    test.Lend<MovingShadow>();
    return test;
}

void VehicleTest::TestDrive(PieceNetworkObject& model) {
    std::optional<WheelBase> base = WheelBase::Of(model);
    // A model that holds tiles would drive off with the ground.
    if (!base || model.isGroundLocked() || Current() != nullptr) return;
    // Done before Begin, so that the snapshot records the model as live mode leaves it.
    if (LiveMode* live = GameManager::Live()) {
        live->Park();
        live->RemoveRotor(model);
    }
    VehicleTest& test = Begin(model);
    test.StartRoutine(test.CheckCar(std::move(*base)));
}

// Takes the wheel base by value, because the routine goes on after TestDrive has returned and a
// reference to its local would dangle.
Routine VehicleTest::CheckCar(WheelBase base) {
    RigidBody& body = Lend<RigidBody>();
    body.SetMass(kCarMass);
    body.SetDrag(kCarDrag);
    // The model's up is that of its wheels' plane for now; once the wheels are down, the second
    // call sets it to kUp.
    RePositionCar(base, body.WorldCenterOfMass(), base.up);
    for (WheelCollider* wheel : base.groundedWheels) SetRolling(*wheel, true);

    const auto isDown = [](const WheelCollider* wheel) { return wheel != nullptr && wheel->IsGrounded(); };
    // If the wheels' plane passes this check, the loop is skipped and the car is handed over
    // without a wait.
    bool allGrounded = FloatHelper::Dot360(base.up.y);
    for (float time = 0, firstHitTime = 0; !allGrounded;) {
        // Before any wheel touches, firstHitTime is 0, so the first touch must come within 3
        // seconds; a touch at 2 moves the limit for the others to 5. Failed destroys this
        // component, so the routine must return right after it.
        if (time >= firstHitTime + kSettleTime) co_return Failed();
        // Renewed in each pass, as the lock is short; no unlock call follows the loop.
        InputLock::Lock(kSettleLock);
        co_await NextFrame();
        time += Time::Delta();
        allGrounded = std::ranges::all_of(base.groundedWheels, isDown);
        if (firstHitTime <= 0 && std::ranges::any_of(base.groundedWheels, isDown)) firstHitTime = time;
    }

    RePositionCar(base, body.WorldCenterOfMass(), kUp);
    // Added only now, so the car cannot be driven while it is still coming down.
    Lend<WheelVehicle>(base.groundedWheels);
    Lend<VehicleBehaviour::EngineSoundManager>();
    HandOver(InputManager::SceneType::TestDrive, kCarCameraSteepness);
}

void VehicleTest::RePositionCar(const WheelBase& base, Vec3 position, Vec3 up) {
    // The axle gives the line of travel but not which way along it, so the recorded camera
    // decides: the car drives the way the camera looked. A dot product of -0.8 turns it round,
    // while 0 leaves it as the first wheel faces. Without a camera it is not turned either.
    Vec3 forward = Normalized(Cross(base.groundedWheels.front()->Object().Right(), up));
    if (camera && Dot(forward, MathHelper::ZeroHeight(camera->rotation * kForward)) < -kSideOn) forward = -forward;
    model.SetPoseWithoutChild(position, LookRotation(forward, up));
}

bool VehicleTest::TestHelicopter(PieceNetworkObject& model) {
    LiveMode* live = GameManager::Live();
    if ((live != nullptr && live->HasRotor(model)) || model.isGroundLocked() || Current() != nullptr) return false;
    if (live != nullptr) live->Park();
    std::vector<Rotateable> rotateables = GetRotateables(model);
    const auto lifts = [](const Rotateable& one) { return FloatHelper::Dot360(one.rotor->worldDirection().y); };
    // Searched from the back, so the last rotor that lifts becomes the main one, and swapped to
    // the front, where NoseOf expects it. If A and B of the rotors A, B, C lift, the order becomes
    // B, A, C.
    const auto main = std::find_if(rotateables.rbegin(), rotateables.rend(), lifts);
    if (main == rotateables.rend()) return false;
    std::iter_swap(rotateables.begin(), main);

    VehicleTest& test = Begin(model);
    RigidBody& body = test.Lend<RigidBody>();
    body.SetMass(kHelicopterMass);
    body.SetDrag(kHelicopterDrag, kHelicopterAngularDrag);
    // The model can still turn about the vertical axis, but cannot tip over.
    body.frozen = Freeze::RotationX | Freeze::RotationZ;
    model.SetPoseWithoutChild(body.WorldCenterOfMass(), LookRotation(NoseOf(model, rotateables)));
    test.Lend<HelicopterController>(StartRotors(rotateables));
    test.HandOver(InputManager::SceneType::Helicopter, kHelicopterCameraSteepness);
    return true;
}

// The last step of both kinds of test. The camera follower and the HUD are each skipped when there
// is none, and the test runs on without them.
void VehicleTest::HandOver(InputManager::SceneType type, float cameraSteepness) {
    Replay::SelectAction::Push(nullptr);
    if (CameraFollow* follower = CameraFollow::current()) {
        follower->SetFollow(&model);
        follower->SetLookVector45(cameraSteepness);
    }
    if (ITestDriveHud* hud = Published<ITestDriveHud>::Get()) hud->ShowTestDrive(type);
}

void VehicleTest::ReturnBuildMode() {
    if (CurrentSceneType() == SceneType::IsRacing) {
        if (WheelVehicle* car = WheelVehicle::PlayerCar()) car->ResetPosition();
    } else if (VehicleTest* test = Current()) {
        test->Failed();
    }
}

// The order matters: wheels and rotors stop and the bricks return to the model before the poses
// are restored, and the shadow is refreshed after that but before it is destroyed with the other
// lent components.
void VehicleTest::Failed() {
    for (const PieceObject* brick : model.pieceList()) {
        if (auto* wheel = brick->Object().Get<WheelCollider>()) SetRolling(*wheel, false);
    }
    // Runs after a drive too: with no rotors it still hangs the bricks on the model again.
    StopRotors(model);
    ApplySnapshot();
    Object().Get<MovingShadow>()->Refresh();
    // Last added goes first, so WheelVehicle is destroyed before the RigidBody that was there when
    // it was added.
    for (auto component = lent.rbegin(); component != lent.rend(); ++component) {
        if (*component) (*component)->Destroy();
    }
    if (CameraFollow* follower = CameraFollow::current()) follower->SetFollow(nullptr);
    if (MainCameraController* controller = GameManager::Camera(); controller != nullptr && camera) {
        controller->SmoothMoveTo(camera->position, camera->rotation, kCameraReturnSpeed, /*lockInput=*/true);
    }
    Destroy();
    if (ITestDriveHud* hud = Published<ITestDriveHud>::Get()) hud->CloseTestDrive();
}

void VehicleTest::ApplySnapshot() {
    Log::Info("Apply");
    for (const Location& location : snapshot) {
        // A brick that was destroyed during the test leaves an empty handle and is passed over.
        if (location.object) location.object->SetPose(location.position, location.rotation);
    }
}

}  // namespace kv
