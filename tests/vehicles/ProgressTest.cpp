/*
 * Tests how far along a route a car counts as having come, and how a route turns a distance into a
 * point. The Progress fixture sets a car down once and lets the engine run, while Laps carries one
 * car along the loop step by step and records the laps and finishes it signals. In both, the scene
 * type is set and the route exists before a PositioningCar is added.
 */
#include <fmt/core.h>

#include <utility>
#include <vector>

#include "model/SceneType.h"
#include "platform/scene/Template.h"
#include "support/Near.h"
#include "vehicles/Paddock.h"
#include "vehicles/PositioningCar.h"
#include "vehicles/PositioningSystem.h"
#include "vehicles/RaceSetup.h"
#include "vehicles/WheelVehicle.h"

namespace kv {
namespace {

/// A straight route along z, from 0 to 100, that does not come back to its start.
class Progress : public Paddock {
protected:
    Progress() {
        SetCurrentSceneType(SceneType::IsRacing);
        PutAsset("Test/Straight", "template.json", R"({"components": {
            "WaypointCircuit": {"Points": [[0, 0, 0], [0, 0, 100]], "SmoothRoute": false},
            "PositioningSystem": {"PositioningAndAiPath": "."}}})");
        Instantiate("Test/Straight");
    }

    static PositioningCar& CarAt(Vec3 ground) {
        WheelVehicle& car = *ResourcesManager::LoadRaceCar("acar2", std::nullopt)->Object().Get<WheelVehicle>();
        // The position is raised by a wheel's radius so that the wheels, and not the car's origin,
        // meet the ground.
        car.SetPosition(ground + kUp * car.AllWheels()[0]->radius, kNoRotation);
        return car.Object().Add<PositioningCar>();
    }
};

TEST_F(Progress, ACarGainsWhatItPassesAndNothingWhereAllOfTheRouteLooksPassed) {
    // At 10 the car gains the stretch behind it and a little more while it drives on for half a
    // second. At 150 it is beyond the end at 100, so the whole route lies behind it and it must
    // gain nothing.
    const struct { float z, least, most; } rows[] = {{10, 9, 13}, {150, 0, 0}};
    for (const auto& [z, least, most] : rows) {
        PositioningCar& progress = CarAt({0, 0, z});
        engine.RunFor(0.5);
        EXPECT_GE(progress.ProgressDistance(), least) << z;
        EXPECT_LE(progress.ProgressDistance(), most) << z;
        EXPECT_EQ(progress.CurrentLap(), 1) << z;
        EXPECT_FALSE(progress.IsFinished()) << z;
        // Removed so that the next row's car has the route to itself.
        progress.Object().Get<WheelVehicle>()->pno().SelfDestroy();
    }
}

TEST(Circuit, ALapRunsFromTheFirstWaypointToTheLastAndAnyDistanceWrapsIntoIt) {
    TestEngine engine;
    const std::vector<Vec3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    for (const bool smooth : {false, true}) {
        SCOPED_TRACE(smooth);
        const auto& circuit = SceneObject::Create("circuit").Add<WaypointCircuit>(square, smooth);
        EXPECT_EQ(circuit.Length(), 30) << "the closing side is not part of a lap";
        // All four are whole multiples of the length 30, negative ones included, so they lead to
        // the first waypoint. This is why the last waypoint is checked at 29.99 below.
        for (const float atFirst : {0.0f, 30.0f, 60.0f, -30.0f}) {
            EXPECT_TRUE(Near(circuit.GetRoutePoint(atFirst).position, square[0])) << atFirst;
        }
        EXPECT_TRUE(Near(circuit.GetRoutePosition(10), square[1]));
        EXPECT_TRUE(Near(circuit.GetRoutePosition(20), square[2]));
        EXPECT_TRUE(Near(circuit.GetRoutePosition(29.99f), square[3], 0.02f));
        EXPECT_TRUE(Near(circuit.GetRoutePosition(-5), circuit.GetRoutePosition(25)));
        EXPECT_TRUE(Near(circuit.GetRoutePoint(5).direction, kRight, 0.02f));
    }
    const auto& straight = SceneObject::Create("straight").Add<WaypointCircuit>(square, false);
    // The first side takes 10 of the 15 and the other 5 run up the second side. Smoothing is off
    // because a curve would leave the straight side between waypoints.
    EXPECT_TRUE(Near(straight.GetRoutePosition(15), {10, 0, 5}));
}

/// A car carried along the loop.
class Laps : public Paddock {
protected:
    Laps() {
        car.isPlayer = false;
        progress.OnFinishLapAction.Connect([this](int lap) { laps.push_back(lap); });
        progress.OnFinishRaceAction.Connect([this] { ++finishes; });
        // The place starts as 0, so this first carry runs backwards, from the line to 3 before it.
        CarryTo(-3);
    }

    static SceneObject& Route() {
        SetCurrentSceneType(SceneType::IsRacing);
        RaceSetup::Current().lapsCount = 2;
        // Doubled braces are literal braces to fmt; the single pair takes the waypoints.
        PutAsset("Test/Route", "template.json",
                 fmt::format(R"({{"components": {{
            "WaypointCircuit": {{"Points": {}, "SmoothRoute": false}},
            "PositioningSystem": {{"PositioningAndAiPath": "."}}}}}})",
                             kLoop));
        return *Instantiate("Test/Route");
    }

    /// Carries the car on from where it was.
    void CarryTo(float distance, float height = 0) { Carry(car, std::exchange(at, distance), distance, height); }

    // Members are initialised in this order, so the route and the lap count are ready before the
    // car and its PositioningCar are made. Moving this line down would break that.
    SceneObject& route = Route();
    WheelVehicle& car = *ResourcesManager::LoadRaceCar("acar2", std::nullopt)->Object().Get<WheelVehicle>();
    float radius = car.AllWheels()[0]->radius;
    PositioningCar& progress = car.Object().Add<PositioningCar>();
    float at = 0;
    std::vector<int> laps;
    int finishes = 0;
};

TEST_F(Laps, EachLapIsCountedOnceAndTheLastFinishesTheCarWhichThenGoesOnWithoutLapping) {
    // Each call starts and ends at -3 and so runs a single physics step, which holds the car in
    // place for 50 steps.
    for (int step = 0; step < 50; ++step) CarryTo(-3);
    EXPECT_EQ(progress.ProgressDistance(), 0) << "standing before the start";
    EXPECT_FALSE(progress.IsWrongDirection());
    EXPECT_EQ(progress.CurrentLap(), 1);
    // A lap is 240 and the race has two. At 245 the first lap is done, at 475 the second is not,
    // and at 485, past 480, the car finishes. The lap then stays at 2, while the distance goes on
    // counting over the whole race.
    const struct {
        float to;
        std::vector<int> laps;
        int lap, finishes;
    } rows[] = {{230, {}, 1, 0}, {245, {1}, 2, 0}, {475, {1}, 2, 0}, {485, {1, 2}, 2, 1}, {600, {1, 2}, 2, 1}};
    for (const auto& [to, expectedLaps, lap, expectedFinishes] : rows) {
        CarryTo(to);
        EXPECT_NEAR(progress.ProgressDistance(), to, 1) << to;
        EXPECT_EQ(laps, expectedLaps) << to;
        EXPECT_EQ(progress.CurrentLap(), lap) << to;
        EXPECT_EQ(progress.IsFinished(), expectedFinishes > 0) << to;
        EXPECT_EQ(finishes, expectedFinishes) << to;
    }
}

TEST_F(Laps, DrivingBackLosesProgressButNotTheRespawnPointAndACarInTheAirGainsNothing) {
    CarryTo(60);
    // Going back by 22 lowers the progress, but the last correct distance stays near 60, and the
    // respawn point is taken from there.
    CarryTo(38);
    EXPECT_TRUE(progress.IsWrongDirection());
    EXPECT_LT(progress.ProgressDistance(), 55);
    EXPECT_NEAR(progress.LastCorrectProgressDistance(), 60, 1);
    const WaypointCircuit& circuit = PositioningSystem::PositioningAndAiPath();
    EXPECT_TRUE(
        Near(progress.RespawnPoint()->origin, circuit.GetRoutePosition(progress.LastCorrectProgressDistance())));

    CarryTo(70);
    EXPECT_FALSE(progress.IsWrongDirection());
    EXPECT_NEAR(progress.ProgressDistance(), 70, 1);
    constexpr float kAloft = 6;
    // The car rises at 70 and stays 6 above the road up to 100, so those 30 do not count yet. Once
    // it is down again, its progress catches up to 103.
    CarryTo(71, kAloft);
    CarryTo(100, kAloft);
    EXPECT_NEAR(progress.ProgressDistance(), 70, 1.5f);
    CarryTo(103);
    EXPECT_NEAR(progress.ProgressDistance(), 103, 1);
}

}  // namespace
}  // namespace kv
