/*
 * Runs whole races without a player and picks cars that suit a map. Start seeds the random
 * numbers, asks the ladder for the race and waits for the new scene. RunToTheEnd then steps frame
 * by frame, with one Steward per car that compares the car with its state a frame earlier and adds
 * to a shared Outcome. The car choosers need no running race: they weigh the garage's cars against
 * the ladder's figures.
 */
#include "support/RaceScene.h"

#include <algorithm>
#include <map>

#include "model/ByteConvert.h"
#include "model/Piece.h"
#include "model/PieceNetworkObject.h"
#include "model/ResourcesManager.h"
#include "platform/core/Assert.h"
#include "platform/core/Random.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "ui/career/AlertEndRace.h"
#include "ui/career/Garage.h"
#include "ui/career/Ladder.h"
#include "vehicles/GameController.h"
#include "vehicles/PositioningCar.h"

namespace kv {
namespace {

constexpr double kOverdue = 400;  ///< Seconds.

/// Counts what befalls one car.
struct Steward {
    WheelVehicle* car;
    bool wasKnocked = false;
    int resets = 0;
    std::map<int, int> resetsByLap;

    void Watch(RaceScene::Outcome& outcome) {
        // A knock lasts many frames but counts once, when the state is entered.
        const bool knocked = car->state == CarState::Hited;
        if (knocked && !wasKnocked) ++outcome.knocks;
        // Stores the new count and compares the old one with it. A reset right after a knock
        // belongs to that knock and is no rescue, yet it counts for the lap. This is why
        // wasKnocked still holds the previous frame's state here and is updated last.
        if (std::exchange(resets, car->resetCount) != car->resetCount) {
            if (!wasKnocked) ++outcome.rescues;
            const int inThisLap = ++resetsByLap[PositioningCar::Of(*car).CurrentLap()];
            outcome.mostResetsInALap = std::max(outcome.mostResetsInALap, inThisLap);
        }
        wasKnocked = knocked;
    }

    [[nodiscard]] bool IsHome() const { return PositioningCar::Of(*car).IsFinished(); }
};

// Adds up the accel of all pieces in the car's stored record, which must exist: pieces with 3, 0
// and 4 give 7.
int StrengthOf(const std::string& car) {
    const auto record = ByteConvert::FromBytes<PieceNetwork>(Resources::Find("PreCar/" + car + "_f")->bytes);
    int sum = 0;
    for (const Piece& piece : record->pieces) sum += piece.accel;
    return sum;
}

}  // namespace

void RaceScene::Start(int map, const std::string& car, int seed) {
    const Handle<GameController> before = GameController::Instance();
    // Gives each pair of seed and map its own number as long as map is below kMaps. It comes
    // before StartRace so that the start already draws from it.
    Random::Seed(seed * Ladder::kMaps + map);
    Ladder::StartRace(map, car);
    Graphics::SetDrawsFrames(false);
    constexpr int kMostFrames = 1000;
    // The controller of an earlier race has to be gone first, or the wait would end in the old
    // scene.
    for (int frame = 0; before || !GameController::InGameScene(); ++frame) {
        KV_ASSERT(frame < kMostFrames);
        RunFrames(1);
    }
    Graphics::SetDrawsFrames(true);
}

RaceScene::Outcome RaceScene::RunToTheEnd() {
    Outcome outcome;
    // The player's steward must stay first, because the count for the place begins at the second.
    std::vector<Steward> stewards{{GameController::PlayerCar()}};
    for (WheelVehicle* car : GameController::AllCars()) stewards.push_back({car});
    GameController::HandOverToComputer();
    // The limit is in game time, a kFrame per step. A race that runs into it returns with
    // allFinished false.
    while (!outcome.allFinished && outcome.seconds < kOverdue) {
        RunFrames(1);
        outcome.seconds += kFrame;
        for (Steward& steward : stewards) steward.Watch(outcome);
        outcome.allFinished = std::ranges::all_of(stewards, &Steward::IsHome);
        // A place of 0 means not yet known, so this happens once. With two others home at the end
        // of the race, the player is third.
        if (outcome.place == 0 && GameController::RaceIsEnded()) {
            outcome.place = 1 + static_cast<int>(
                                    std::count_if(stewards.begin() + 1, stewards.end(), std::mem_fn(&Steward::IsHome)));
            AlertEndRace::Instance().Object().SetActive(false);  // or it would leave before the stragglers are home
        }
    }
    return outcome;
}

std::string RaceScene::DearestCarBefore(int map) {
    int gems = 0;
    for (int earlier = 0; earlier < map; ++earlier) {
        MapInfo firstWin = Ladder::Map(earlier);
        // Clears the wins in a copy, so the prize is that of a first win whatever has been won so
        // far.
        firstWin.wins = 0;
        gems += Ladder::GetNo1(firstWin);
    }
    std::string dearest;
    int dearestPrice = -1;
    for (const CareerCar& car : Garage::Cars()) {
        PieceNetworkObject* model = ResourcesManager::LoadCar_NoVehicle(car.name);
        KV_ASSERT(model != nullptr);
        const int price = model->price();
        model->SelfDestroy();
        // Starting from -1 lets a car of price 0 through. Of equal prices the first is kept, and
        // the name stays empty when nothing is affordable.
        if (price <= gems && price > dearestPrice) {
            dearest = car.name;
            dearestPrice = price;
        }
    }
    return dearest;
}

std::string RaceScene::CarFor(int map) {
    // The distance counts in both directions: for a point of 50, a car of 55 beats one of 44. Of
    // equal distances the first car wins.
    const auto gap = [&](const CareerCar& car) { return std::abs(StrengthOf(car.name) - Ladder::Map(map).point); };
    return std::ranges::min(Garage::Cars(), {}, gap).name;
}

}  // namespace kv
