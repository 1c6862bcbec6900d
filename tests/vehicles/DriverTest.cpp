/*
 * Puts computer cars on a straight route and checks how their driver reacts to a speed zone, a
 * wall and a collision. The fixture builds the route first; each test then sets its cars on the
 * ground and lets the physics run. Most checks are about time, because the driver's reactions
 * begin and end after fixed delays. They are read from the driver's own state, from the car's
 * counters or from where the car has gone.
 */
#include <optional>

#include "model/SceneType.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Template.h"
#include "support/PhysicsRig.h"
#include "vehicles/AIControlBase.h"
#include "vehicles/DriftAIControl.h"
#include "vehicles/Paddock.h"
#include "vehicles/PositioningCar.h"
#include "vehicles/PositioningSystem.h"
#include "vehicles/WheelVehicle.h"

namespace kv {
namespace {

/// A straight route along z, at the height of a car's hubs, for computer cars.
class Driver : public Paddock {
protected:
    static SceneObject& Route() {
        SetCurrentSceneType(SceneType::IsRacing);
        PutAsset("Test/Straight", "template.json", R"({"components": {
            "WaypointCircuit": {"Points": [[0, 1, 0], [0, 1, 400]], "SmoothRoute": false},
            "PositioningSystem": {"PositioningAndAiPath": "."}}})");
        return *Instantiate("Test/Straight");
    }

    /// With its wheels on the ground there.
    static WheelVehicle& ComputerCar(Vec3 ground) {
        WheelVehicle& car = *ResourcesManager::LoadRaceCar("acar2", std::nullopt)->Object().Get<WheelVehicle>();
        // Raised by the radius of a wheel, as the position is that of the hubs and not of the
        // ground.
        car.SetPosition(ground + kUp * car.AllWheels()[0]->radius, kNoRotation);
        car.isPlayer = false;
        car.Object().Add<PositioningCar>();
        car.Object().Add<DriftAIControl>();
        return car;
    }

    // Initialised with the fixture, so that the route exists before a test makes its first car.
    SceneObject& route = Route();
};

TEST_F(Driver, InASpeedZoneItAsksForLessThrottleAndBrakesOnlyWhereTheZoneAllows) {
    WheelVehicle& car = ComputerCar(kZero);
    const DriftAIControl* driver = car.Object().Get<DriftAIControl>();
    for (const bool needBrake : {false, true}) {
        // The box reaches from -10 to 50 along z, so that the car starts inside it.
        SceneObject& zone = MakeBox({0, 5, 20}, {60, 12, 60}).Object();
        zone.Get<BoxCollider>()->isTrigger = true;
        zone.Add<LimitSpeedTriggerZone>().NeedBrake = needBrake;
        engine.RunFor(1);
        EXPECT_EQ(driver->CurrentLimitZone(), zone.Get<LimitSpeedTriggerZone>());
        constexpr float kEightyKilometresAnHour = 80 / 3.6f;
        // About 22.2 units a second, set directly so that the driver meets the zone's limit at a
        // known speed.
        car.rb().SetVelocity(kForward * kEightyKilometresAnHour);
        engine.RunFrames(1);
        // Above the limit the throttle is let go, which gives 0; -1 is the brake, used where the
        // zone asks for it.
        EXPECT_EQ(driver->Vertical(), needBrake ? -1 : 0);
        zone.Destroy();
        engine.RunFor(0.5);
        EXPECT_EQ(driver->CurrentLimitZone(), nullptr);
        EXPECT_EQ(driver->Vertical(), 1);
    }
}

TEST_F(Driver, AgainstAWallItSteersTheOtherWayForAWhileAndThenHasItsCarPutBackOnTheRoute) {
    WheelVehicle& car = ComputerCar(kZero);
    const DriftAIControl* driver = car.Object().Get<DriftAIControl>();
    // So far off that the car gets there later than the least pause between two reversals, and reverses first.
    MakeBox({0, 5, 70}, {60, 10, 2}).Object().layer = Layer::Terrain;
    std::optional<double> stuck, reversing, driving;
    double seconds = 0;
    // Ends when the car is put back, or after 30 s if that never happens, in which case the checks
    // below fail.
    for (; seconds < 30 && car.resetCount == 0; seconds += TestEngine::kFrame) {
        engine.RunFrames(1);
        // The car also stands still at the start; the distance keeps that from being taken for the
        // wall, whose near side is at 69.
        if (!stuck && car.Object().Position().z > 50 && car.speed < 0.1f) stuck = seconds;
        if (!reversing && driver->IsReversing()) reversing = seconds;
        if (reversing && !driving && !driver->IsReversing()) driving = seconds;
    }
    ASSERT_TRUE(stuck && reversing && driving);
    // Three spans of 2 s follow one another: stuck until it reverses, reversing, and driving
    // against the wall again until the reset, about 6 s after it first stopped.
    EXPECT_NEAR(*reversing - *stuck, 2, 0.2);
    EXPECT_NEAR(*driving - *reversing, 2, 0.1);
    EXPECT_NEAR(seconds - *driving, 2, 0.1);
    EXPECT_EQ(car.resetCount, 1);
    EXPECT_EQ(car.state, CarState::Reset);
}

TEST_F(Driver, AfterRunningIntoACarItSwervesAwayFromItUntilTheContactIsTwoSecondsOld) {
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        WheelVehicle& driven = ComputerCar(kZero);
        WheelVehicle& other = ComputerCar({side * 9, 0, 12});
        // Without its driver the other car stays where it is, ahead and 9 units to one side.
        other.Object().Get<DriftAIControl>()->SetEnabled(false);
        engine.RunFor(1);
        const float before = driven.Object().Position().x;
        // The contact is set by hand, with the present time as its start, so no real collision is
        // needed.
        driven.hitedCar = &other;
        driven.lastCollisionEnter0 = Time::Now();
        // Looks just before and just after the limit: at 1.9 s the contact still counts, at 2.1 s
        // it is forgotten.
        engine.RunFor(1.9);
        EXPECT_TRUE(driven.hitedCar);
        engine.RunFor(0.2);
        EXPECT_FALSE(driven.hitedCar);
        // Multiplying by the side lets one check serve both passes: with the other car at +9 the
        // swerve must go beyond -3, with it at -9 beyond +3.
        EXPECT_LT((driven.Object().Position().x - before) * side, -3);
        // Both cars go, so that the second pass starts on an empty route.
        driven.pno().SelfDestroy();
        other.pno().SelfDestroy();
    }
}

}  // namespace
}  // namespace kv
