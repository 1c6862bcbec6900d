#include "vehicles/timing/RaceTrackCheckpointsManager.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Fields.h"
#include "vehicles/timing/Ghost.h"

namespace kv {
namespace {

constexpr float kFirstRoom = 60;    ///< Seconds of samples that a recorder holds before it grows.
constexpr float kLongestRun = 600;  ///< No lap of a race lasts so long; a recorder takes no samples beyond it.
constexpr int kSamplesPerSecond = 10;

}  // namespace

void CheckPointEvent::Describe(Fields& fields) {
    fields.Required("cpManager", cpManager);
}

void CheckPointEvent::OnTriggerEnter(Collider& other) {
    if (auto* car = other.Object().GetAbove<WheelVehicle>()) cpManager->Enter(*this, *car);
}

void RaceTrackCheckpointsManager::Describe(Fields& fields) {
    fields.Required("checkPoints", checkPoints);
    fields("ghost", ghost);
    fields("playerOnly", playerOnly);
}

void RaceTrackCheckpointsManager::Update() {
    if (recorder) recorder->Record();
}

void RaceTrackCheckpointsManager::Enter(const CheckPointEvent& checkpoint, WheelVehicle& car) {
    if (checkPoints.size() < 2 || (playerOnly && &car != WheelVehicle::PlayerCar())) return;
    const bool isFirst = checkPoints.front() == &checkpoint;
    if (expected > 0 && checkPoints[expected] == &checkpoint) {
        if (++expected < checkPoints.size()) return;
        recorder->Stop().Save(car.Object().name);
        recorder.reset();
        expected = 0;
    }
    // Once a run has started, its first checkpoint counts again only after the second.
    if (isFirst && expected != 1) StartRun(car);
}

void RaceTrackCheckpointsManager::StartRun(WheelVehicle& car) {
    expected = 1;
    recorder.emplace(car, kFirstRoom, kSamplesPerSecond, kLongestRun);
    if (!ghost) return;
    ghost->LoadData(car.Object().name);
    ghost->RestartGhost();
}

}  // namespace kv
