/*
 * Dumps the state of a timed track: the live checkpoints, arrow and ghost from the scene, and the
 * player's saved run from storage. Timing searches the scene afresh on each read, so it holds no
 * pointers between frames, while GhostFile does not look at the scene at all.
 */
#include "drive/Vocabulary.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "vehicles/timing/CheckpointController.h"
#include "vehicles/timing/Ghost.h"
#include "vehicles/timing/GhostRun.h"

namespace kv::drive {
namespace {

template <class T>
T* FindInScene() {
    for (const SceneObject* root : Scene::Roots()) {
        // The first match in the order of the roots wins; further ones are ignored.
        if (const std::vector<T*> found = root->GetAllBelow<T>(); !found.empty()) return found.front();
    }
    return nullptr;
}

/// The checkpoint chain and the ghost of a timed track; null where the race has none.
Json Timing() {
    const auto* chain = FindInScene<CheckpointController>();
    const auto* arrow = FindInScene<LookAtTargetController>();
    const auto* ghost = FindInScene<VehicleBehaviour::Ghost>();
    // An arrow alone does not make a timed track.
    if (chain == nullptr && ghost == nullptr) return nullptr;
    // All keys are set from the start, so a part that is absent still shows as null or false.
    Json timing{{"gate", nullptr}, {"arrow", nullptr}, {"ghost", nullptr}, {"loaded", false}};
    if (const Checkpoint* gate = chain != nullptr ? chain->CurrentCheckpoint() : nullptr) {
        timing["gate"] = {{"name", gate->Object().name}, {"shown", gate->Object().IsActive()}};
    }
    if (arrow != nullptr && arrow->Object().IsActive()) {
        timing["arrow"] = {{"pos", Rounded(arrow->Object().Position())},
                           {"target", arrow->Target ? Json(arrow->Target->name) : Json()}};
    }
    if (ghost != nullptr) {
        // Told apart from the car below: a run can exist while its car is hidden, which gives
        // "loaded" true and "ghost" null.
        timing["loaded"] = ghost->Exists();
        if (const WheelVehicle* car = ghost->Car(); car != nullptr && car->Object().IsActive()) {
            timing["ghost"] = {{"pos", Rounded(car->Object().Position())}};
        }
    }
    return timing;
}

const DumpValue timing("timing", Timing);

/// The player's last timed run as saved, with `span`, the time that its samples cover; null while there is none.
Json GhostFile() {
    const std::optional<VehicleBehaviour::GhostRun> run = VehicleBehaviour::GhostRun::Load("player");
    if (!run) return nullptr;
    return {{"duration", Rounded(run->duration)},
            {"samples", run->data.size()},
            {"freq", run->freq},
            {"span", Rounded(run->Span())},
            {"last", Rounded(run->data.back().position)}};
}

const DumpValue ghostFile("ghostFile", GhostFile);

}  // namespace
}  // namespace kv::drive
