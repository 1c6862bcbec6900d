#pragma once

#include "vehicles/WheelVehicle.h"
#include "vehicles/timing/GhostRun.h"

namespace kv::VehicleBehaviour {

/// Samples a car from the moment it is made. It has room for `seconds` of samples at first and 10 s more whenever
/// that is full, until the run has lasted `longest`.
class GhostRecorder {
public:
    GhostRecorder(WheelVehicle& car, float seconds, int samplesPerSecond, float longest);

    /// Takes the samples that are due. Call it in every frame.
    void Record();
    /// The run so far.
    [[nodiscard]] GhostRun Stop() const;

private:
    [[nodiscard]] std::size_t SamplesIn(float seconds) const;
    bool MakeRoom();

    Handle<WheelVehicle> car;
    GhostRun run;
    std::size_t room;  ///< Samples that it holds before it grows.
    std::size_t most;  ///< Samples of the longest run; it takes no more.
    float gameStart;   ///< Game seconds, so that a pause neither lengthens the run nor leaves a gap in its samples.
};

}  // namespace kv::VehicleBehaviour
