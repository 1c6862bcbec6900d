#include "fuzz/FuzzGame.h"
#include "history/SaveLoadGame.h"
#include "model/SavedCar.h"
#include "platform/scene/Scene.h"
#include "ui/career/Ladder.h"
#include "vehicles/GameController.h"

namespace {

constexpr const char* kCar = "acar2";  ///< The car that the career starts with.

}  // namespace

// A career car as the player left it: on the workshop's stand, saved from there again, in the garage and in a race.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    BuildScene& game = fuzz::Game();
    const fuzz::Quiet quiet;
    Files::Write(SavedCar::Path(kCar), fuzz::Input(data, size));
    if (!SavedCar::Load(kCar)) return 0;

    fuzz::Require(game.OpenUpgrade(kCar), "the workshop did not open");
    game.RunFor(1);
    fuzz::Require(SaveLoadGame::SaveCar(kCar) && SavedCar::Load(kCar), "the car could not be saved");
    Files::Write(SavedCar::Path(kCar), fuzz::Input(data, size));

    Scene::Load("RaceMenu");
    game.RunFor(1);
    Ladder::StartRace(0, kCar);
    constexpr int kMostFrames = 1000;
    for (int frame = 0; !GameController::InGameScene(); ++frame) {
        fuzz::Require(frame < kMostFrames, "the race did not start");
        game.RunFrames(1);
    }
    game.RunFor(3);
    fuzz::Require(game.Open(), "the build scene did not open again");
    return 0;
}
