/*
 * Lets a script start a career race and read the state of the career. The race line takes a map
 * and a car by number and waits for the race's scene, while the dump values look up wins, gems,
 * bricks and the shop's offer afresh whenever they are read.
 */
#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "model/LibraryBrick.h"
#include "model/PieceObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "ui/career/BrickShop2D.h"
#include "ui/career/CareerService.h"
#include "ui/career/Garage.h"
#include "ui/career/Ladder.h"

namespace kv::drive {
namespace {

void Race(Driver& driver, Arguments& words) {
    const int map = words.Integer();
    const int car = words.Integer();
    const std::vector<CareerCar> cars = Garage::Cars();
    // Both numbers count from 0 and are checked before anything starts; with 3 cars, 0 to 2 pass.
    if (map < 0 || map >= Ladder::kMaps) throw ScriptError("there is no such map");
    if (car < 0 || car >= std::ssize(cars)) throw ScriptError("there is no such car");

    Ladder::StartRace(map, cars[car].name);
    driver.AwaitScene("Race_Local");
}

Json Wins() {
    Json wins = Json::array();
    // The place in the array is the map's number, as the race line takes it.
    for (int map = 0; map < Ladder::kMaps; ++map) wins.push_back(Ladder::Map(map).wins);
    return wins;
}

Json Inventory() {
    Json bricks = Json::array();
    for (const Piece& brick : LibraryBrick::Pieces()) {
        bricks.push_back(
            {{"name", brick.name}, {"cid", brick.cid}, {"stats", {brick.accel, brick.boost, brick.energy}}});
    }
    return bricks;
}

/// The brick on show in the shop; null while the shop is not open.
Json Offer() {
    for (const SceneObject* root : Scene::Roots()) {
        for (const BrickShop2D* shop : root->GetAllBelow<BrickShop2D>()) {
            const PieceObject* offer = shop->Current();
            // Closed or empty shops are passed over, and the first that shows a brick gives the
            // answer.
            if (!shop->Object().IsActive() || offer == nullptr) continue;
            return {{"folder", offer->folder}, {"name", offer->name()}, {"price", offer->price()}};
        }
    }
    return nullptr;
}

const Line raceLine("race", Race);

const DumpValue gems("gems", [] { return Json(CareerService::Gem()); });
const DumpValue wins("wins", Wins);
const DumpValue inventory("inventory", Inventory);
const DumpValue offer("offer", Offer);

}  // namespace
}  // namespace kv::drive
