#include "vehicles/timing/GhostRecorder.h"

#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace kv::VehicleBehaviour {

GhostRecorder::GhostRecorder(WheelVehicle& car, float maxSeconds, int samplesPerSecond)
    : car(car), run{.freq = samplesPerSecond}, maxSeconds(maxSeconds), gameStart(Time::Now()) {
    Record();
}

void GhostRecorder::Record() {
    while (car) {
        const float due = static_cast<float>(run.data.size()) / static_cast<float>(run.freq);
        const float late = Time::Now() - gameStart - due;
        if (late < 0 || due >= maxSeconds) return;
        // Frames fall between the sampling times; played back as they came, the samples would judder.
        const Vec3 velocity = car->rb().Velocity();
        run.data.push_back({car->Object().Position() - velocity * late, car->Object().Rotation(), velocity,
                            car->throttle, car->steering, car->boosting});
    }
}

GhostRun GhostRecorder::Stop() const {
    GhostRun whole = run;
    whole.duration = Time::Now() - gameStart;
    return whole;
}

}  // namespace kv::VehicleBehaviour
