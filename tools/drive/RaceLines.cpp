/*
 * Lets a script hand the player's car to the computer, and dumps how each racer is doing.
 * Autopilot changes the race and needs a player's car; Cars only reads, and gathers its figures
 * from the vehicle, its PositioningCar and its network object.
 */
#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "model/PieceNetworkObject.h"
#include "platform/scene/SceneObject.h"
#include "vehicles/GameController.h"
#include "vehicles/PositioningCar.h"

namespace kv::drive {
namespace {

void Autopilot(Driver& /*driver*/, Arguments& /*words*/) {
    if (GameController::PlayerCar() == nullptr) throw ScriptError("no race is running");
    GameController::HandOverToComputer();
}

/// The computer cars, then the player's.
Json Cars() {
    // A copy, so adding the player's car leaves the controller's own list alone. With no cars at
    // all, the result is an empty list, not null.
    std::vector<WheelVehicle*> racers = GameController::AllCars();
    if (WheelVehicle* player = GameController::PlayerCar()) racers.push_back(player);
    Json cars = Json::array();
    for (const WheelVehicle* car : racers) {
        const PositioningCar& progress = PositioningCar::Of(*car);
        const PieceNetworkObject::CarAtts stats = car->pno().GetCarAtts();
        // Pairs led by a string make an object, while the three stats make a list: speed, boost,
        // energy.
        cars.push_back({{"name", car->Object().name},
                        {"pos", Rounded(car->Object().Position())},
                        {"speed", Rounded(car->speed)},
                        {"boost", Rounded(car->boost)},
                        {"lap", progress.CurrentLap()},
                        {"finished", progress.IsFinished()},
                        {"resets", car->resetCount},
                        {"stats", {stats.Speed, stats.Boost, stats.Energy}}});
    }
    return cars;
}

const Line autopilot("autopilot", Autopilot);
const DumpValue cars("cars", Cars);

}  // namespace
}  // namespace kv::drive
