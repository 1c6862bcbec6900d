#pragma once

#include "vehicles/WheelVehicle.h"
#include "vehicles/timing/GhostRun.h"

namespace kv::VehicleBehaviour {

/// Samples a car from the moment it is made, for `maxSeconds` at most.
class GhostRecorder {
public:
    GhostRecorder(WheelVehicle& car, float maxSeconds, int samplesPerSecond);

    /// Takes the samples that are due. Call it in every frame.
    void Record();
    /// The run so far.
    [[nodiscard]] GhostRun Stop() const;

private:
    Handle<WheelVehicle> car;
    GhostRun run;
    float maxSeconds;
    float gameStart;  ///< Game seconds, so that a pause neither lengthens the run nor leaves a gap in its samples.
};

}  // namespace kv::VehicleBehaviour
