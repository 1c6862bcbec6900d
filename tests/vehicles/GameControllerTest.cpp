/*
 * Builds small races from a JSON template and checks how the GameController fills the grid, ends
 * the race and refills the boost. The RaceGrid constructor sets the shared race settings first,
 * then Grid instantiates the template and freezes the cars it produces. Carry frees one car and
 * moves it along the route, so a test decides who crosses the line and in which order. The end of
 * the race comes back through a signal, and the places it reports are collected in a list.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "history/ActionManager.h"
#include "model/SceneType.h"
#include "platform/core/Random.h"
#include "platform/scene/Template.h"
#include "vehicles/CameraFollow.h"
#include "vehicles/DriftAIControl.h"
#include "vehicles/GameController.h"
#include "vehicles/Paddock.h"
#include "vehicles/PositioningCar.h"
#include "vehicles/PositioningSystem.h"
#include "vehicles/RaceSetup.h"

namespace kv {
namespace {

TEST(OpponentStrength, LiesWithinAFiftiethOfTheMapsStrengthAndFiftyMoreEitherSide) {
    // The rows fit a spread of a twentieth of the map's strength, cut to a whole number, plus 50.
    // For 450 that is 22 + 50 = 72, which gives 378 to 521: the lower end can be drawn, but 522
    // cannot.
    for (const auto& [map, least, most] : {std::tuple(450, 378, 521), {4107, 3852, 4361}, {0, -50, 49}}) {
        Random::Seed(1);
        int lowest = map;
        int highest = map;
        // The widest row has 510 possible values, so 20000 draws practically always reach both
        // ends, and the fixed seed makes each run the same.
        for (int draw = 0; draw < 20000; ++draw) {
            const int strength = GameController::OpponentStrength(map);
            lowest = std::min(lowest, strength);
            highest = std::max(highest, strength);
        }
        EXPECT_EQ(lowest, least) << map;
        EXPECT_EQ(highest, most) << map;
    }
}

/// A race set-up of a few start positions side by side, 6 apart, behind the loop. One lap.
class RaceGrid : public Paddock {
protected:
    RaceGrid() {
        SetCurrentSceneType(SceneType::IsRacing);
        ActionManager::SetCarName("acar2");
        RaceSetup& setup = RaceSetup::Current();
        setup.carNames.assign(4, "acar2");
        setup.lastMap.point = 450;
        setup.lapsCount = 1;
        RaceSignals::Get().ended.Connect([this](int place) { places.push_back(place); });
    }

    // Start 0 lies at x = -6 and start 4 at -30, so a car's x alone tells which start it took.
    static float StartX(int start) { return -6.0f * static_cast<float>(start + 1); }

    /// Cars stand still on their starts until they are carried.
    void Grid(int starts) {
        nlohmann::json setup = nlohmann::json::parse(R"({"components": {
            "WaypointCircuit": {"SmoothRoute": false},
            "PositioningSystem": {"PositioningAndAiPath": "."},
            "GameController": {"CarPositions": []}}})");
        setup["components"]["WaypointCircuit"]["Points"] = nlohmann::json::parse(kLoop);
        for (int i = 0; i < starts; ++i) {
            const std::string name = fmt::format("start{}", i);
            // The template has no children yet; push_back turns the missing value into an array.
            // The names must match those in CarPositions, which is how the controller's list
            // refers to the starts.
            setup["children"].push_back({{"name", name}, {"position", {StartX(i), 1.5, -3}}});
            setup["components"]["GameController"]["CarPositions"].push_back(name);
        }
        PutAsset("Test/Grid", "template.json", setup.dump());
        setupRoot = Instantiate("Test/Grid");
        // Otherwise the cars would leave their starts while a test is still carrying another one.
        for (WheelVehicle* car : Cars()) car->rb().kinematic = true;
    }

    /// The computer cars in order, then the player's.
    static std::vector<WheelVehicle*> Cars() {
        std::vector<WheelVehicle*> cars = GameController::AllCars();
        cars.push_back(GameController::PlayerCar());
        return cars;
    }

    /// From the start to `distance` along the route. Then the car drives on by itself.
    void Carry(WheelVehicle& car, float distance) {
        car.rb().kinematic = false;
        // The class name is needed because this Carry hides the one in Paddock. The car enters the
        // route 3 before the line, level with the starts.
        Paddock::Carry(car, -3, distance);
    }

    /// Over the line, and then far off the route.
    void CarryHome(WheelVehicle& car) {
        Carry(car, PositioningSystem::PositioningAndAiPath().Length() + 5);
        // The loop spans x from 0 to 40, so -200 is well clear of it. The counter gives each car a
        // spot 100 from the last one, so that cars already home do not collide.
        car.SetPosition({-200, 1, 100 * static_cast<float>(++carried)}, kNoRotation);
    }

    SceneObject* setupRoot = nullptr;
    std::vector<int> places;
    int carried = 0;
};

class GridSpawn : public RaceGrid, public testing::WithParamInterface<int> {};

TEST_P(GridSpawn, PutsUpToThreeComputerCarsOnTheFirstStartsAndThePlayerOnTheLast) {
    const int starts = GetParam();
    const auto& camera = SceneObject::Create("camera").Add<CameraFollow>();
    Grid(starts);
    const std::vector<WheelVehicle*> cars = Cars();
    // One start leaves only the player. Five starts give three computer cars on starts 0 to 2 and
    // the player on start 4, while start 3 stays empty.
    ASSERT_EQ(cars.size(), std::min(starts - 1, 3) + 1);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const bool player = i + 1 == cars.size();
        const SceneObject& car = cars[i]->Object();
        EXPECT_EQ(car.name, player ? "player" : std::to_string(i));
        EXPECT_EQ(car.Position().x, StartX(player ? starts - 1 : static_cast<int>(i))) << i;
        EXPECT_EQ(cars[i]->isPlayer, player) << i;
        EXPECT_EQ(car.Get<DriftAIControl>() != nullptr, !player) << i;
    }
    for (int i = 0; i < starts; ++i) EXPECT_FALSE(setupRoot->FindChild(fmt::format("start{}", i))->IsActive()) << i;
    // The camera gets its target in the first frame and not while the grid is being built.
    EXPECT_EQ(camera.follow(), nullptr);
    engine.RunFrames(1);
    EXPECT_EQ(camera.follow(), &GameController::PlayerCar()->pno());
}

INSTANTIATE_TEST_SUITE_P(Starts, GridSpawn, testing::Values(1, 2, 5));

struct Finish {
    int starts;
    int computersHome;  ///< Before the player.
    bool playerHome;
    int place;  ///< 0: the race goes on.
};

class RaceEnd : public RaceGrid, public testing::WithParamInterface<Finish> {};

TEST_P(RaceEnd, ComesWithThePlayerOrTheLastComputerCarAndCountsTheComputerCarsHomeFirst) {
    const auto [starts, computersHome, playerHome, place] = GetParam();
    Grid(starts);
    WheelVehicle& player = *GameController::PlayerCar();
    // Cars are carried one after the other, so the player's place is the number of computer cars
    // before it plus one.
    for (int i = 0; i < computersHome; ++i) CarryHome(*GameController::AllCars()[i]);
    if (playerHome) CarryHome(player);
    EXPECT_EQ(places, place ? std::vector{place} : std::vector<int>{});
    EXPECT_EQ(GameController::RaceIsEnded(), place != 0);
    EXPECT_EQ(player.isPlayer, place == 0) << "the computer takes the player's car on";
    EXPECT_EQ(player.Object().Get<DriftAIControl>() == nullptr, place == 0);
    // In a race that is over this must not report a second place; in one that still runs it
    // reports the first. Either way the list ends with one entry.
    GameController::Instance()->EndGame();
    EXPECT_EQ(places.size(), 1) << "it ends once";
}

// With five starts there are three computer cars. Two of them home leave the race open, while the
// third ends it and puts the player fourth without crossing the line.
INSTANTIATE_TEST_SUITE_P(Finishes, RaceEnd,
                         testing::Values(Finish{1, 0, true, 1}, Finish{5, 2, true, 3}, Finish{2, 1, false, 2},
                                         Finish{5, 2, false, 0}, Finish{5, 3, false, 4}));

TEST_F(RaceGrid, RanksTheComputerCarsByTheirProgressAndNotThePlayers) {
    Grid(5);
    const std::vector<WheelVehicle*> cars = Cars();
    // The cars are carried in an order that matches neither their index nor their rank. The
    // player, car 3, goes farthest and still gets -1, and places count from 0.
    Carry(*cars[2], 100);
    Carry(*cars[1], 50);
    Carry(*cars[3], 150);
    engine.RunFrames(1);
    const PositioningSystem& ranking = *PositioningSystem::Instance();
    for (const auto& [car, place] : {std::pair(2, 0), {1, 1}, {0, 2}, {3, -1}}) {
        EXPECT_EQ(ranking.GetCarPos(PositioningCar::Of(*cars[car])), place) << car;
    }
}

TEST_F(RaceGrid, AnEarnedRewardRefillsTheBoostOnceAndAClosedAdOnlyBringsTheControlsBack) {
    Grid(1);
    int controlsShown = 0;
    RaceSignals::Get().showControls.Connect([&] { ++controlsShown; });
    engine.RunFor(1);
    WheelVehicle& car = *GameController::PlayerCar();
    const float full = car.maxBoost + 2;
    const struct {
        std::vector<int> outcomes;
        float boost;
    } rows[] = {
        {{GameController::kRewardEarned, GameController::kAdClosed}, full},
        {{GameController::kRewardEarned, GameController::kRewardEarned}, full},
        {{GameController::kAdClosed, GameController::kRewardEarned}, full},
        {{GameController::kAdClosed}, 0},
    };
    for (const auto& [outcomes, boost] : rows) {
        car.boost = 0;
        for (const int outcome : outcomes) GameController::EarnReward(outcome);
        engine.RunFor(3);
        // The upper bound leaves room for a sixtieth of a full boost. Adding the reward twice
        // would land far above it, and so would a refill in the row where the ad was only closed.
        EXPECT_GE(car.boost, boost - 1e-3f) << outcomes.size() << outcomes[0];
        EXPECT_LE(car.boost, boost + full / 60 + 1e-3f) << outcomes.size() << outcomes[0];
    }
    // Three of the four rows send two outcomes, yet each row may bring the controls back just
    // once.
    EXPECT_EQ(controlsShown, std::size(rows));
}

TEST_F(RaceGrid, ARefillWaitsWhileTheGameIsPaused) {
    Grid(1);
    engine.RunFor(1);
    WheelVehicle& car = *GameController::PlayerCar();
    car.boost = 0;
    GameController::EarnReward(GameController::kRewardEarned);
    // The reward is earned before the pause. Frames go on while game time stands still, so the
    // refill must wait and then arrive without a second EarnReward.
    Time::SetScale(0);
    engine.RunFor(3);
    EXPECT_EQ(car.boost, 0);
    Time::SetScale(1);
    engine.RunFor(3);
    EXPECT_GE(car.boost, car.maxBoost + 2 - 1e-3f);
}

}  // namespace
}  // namespace kv
