/*
 * Stores the input as a recorded run and, if it can be read, lets a ghost replay it for a short
 * while in the shared game. The objects made for it are destroyed at the end, because the same
 * game serves the next input.
 */
#include <algorithm>

#include "fuzz/FuzzGame.h"
#include "history/ActionManager.h"
#include "platform/scene/SceneObject.h"
#include "vehicles/timing/Ghost.h"

// The ghost of a timed run, driven by its car through the build scene.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    using VehicleBehaviour::Ghost;
    using VehicleBehaviour::GhostRun;
    BuildScene& game = fuzz::Game();
    const fuzz::Quiet quiet;
    Files::Write(Files::DataFolder() + "/player", fuzz::Input(data, size));
    const std::optional<GhostRun> run = GhostRun::Load("player");
    if (!run) return 0;

    ActionManager::SetCarName("acar2");
    SceneObject& timing = SceneObject::Create("timing");
    Ghost& ghost = timing.Add<Ghost>();
    ghost.LoadData("player");
    ghost.RestartGhost();
    constexpr double kLongestLook = 3;  ///< Seconds.
    // A run of 60 seconds is watched for 3, and one of 0 seconds still gets 0.1.
    game.RunFor(std::clamp<double>(run->duration, 0.1, kLongestLook));
    timing.Destroy();
    if (ghost.Car() != nullptr) ghost.Car()->Object().Destroy();
    game.RunFrames(1);
    return 0;
}
