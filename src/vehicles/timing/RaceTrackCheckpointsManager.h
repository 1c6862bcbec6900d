#pragma once

#include "platform/physics/Listeners.h"
#include "vehicles/timing/GhostRecorder.h"

namespace kv {

namespace VehicleBehaviour {
class Ghost;
}
class RaceTrackCheckpointsManager;

/// On a trigger: tells its manager of every car that enters. Authored: `{"cpManager": "timing"}`.
class CheckPointEvent final : public Component, public ITriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Handle<RaceTrackCheckpointsManager> cpManager;
};

/// Times one run at a time through its checkpoints, saves it as a ghost, and lets the last one drive alongside. For a
/// circuit, list the first checkpoint again as the last.
///
///     "RaceTrackCheckpointsManager": {"checkPoints": ["cp0", "cp1", "cp0"], "ghost": ".", "playerOnly": true}
class RaceTrackCheckpointsManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    void Enter(const CheckPointEvent& checkpoint, WheelVehicle& car);

private:
    void StartRun(WheelVehicle& car);

    std::vector<Handle<CheckPointEvent>> checkPoints;
    Handle<VehicleBehaviour::Ghost> ghost;
    bool playerOnly = false;  ///< In a field of cars, the others would keep restarting the run.
    std::size_t expected = 0;
    std::optional<VehicleBehaviour::GhostRecorder> recorder;
};

}  // namespace kv
