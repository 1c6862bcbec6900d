/*
 * Records a car at a fixed rate, whatever the frame rate. A sample's index gives its time, so none
 * may be skipped: a slow frame adds several at once.
 */
#include "vehicles/timing/GhostRecorder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace kv::VehicleBehaviour {
namespace {

constexpr float kGrowth = 10;  ///< Seconds of samples that a full list makes room for.

}  // namespace

// SamplesIn reads run.freq, so run must stay declared ahead of room and most. The first sample is
// taken here, for time 0.
GhostRecorder::GhostRecorder(WheelVehicle& car, float seconds, int samplesPerSecond, float longest)
    : car(car),
      run{.freq = samplesPerSecond},
      room(SamplesIn(seconds)),
      most(SamplesIn(longest)),
      gameStart(Time::Now()) {
    run.data.reserve(room);
    Record();
}

std::size_t GhostRecorder::SamplesIn(float seconds) const {
    return static_cast<std::size_t>(std::lround(seconds * static_cast<float>(run.freq)));
}

bool GhostRecorder::MakeRoom() {
    if (run.data.size() < room) return true;
    if (room >= most) return false;
    room = std::min(room + SamplesIn(kGrowth), most);
    run.data.reserve(room);
    return true;
}

void GhostRecorder::Record() {
    while (car) {
        const float due = static_cast<float>(run.data.size()) / static_cast<float>(run.freq);
        // At 10 samples a second the fourth is due at 0.3 s. Taken at 0.35 s with a speed of 20,
        // its position is moved back by 1 unit.
        const float late = Time::Now() - gameStart - due;
        if (late < 0 || !MakeRoom()) return;
        // Frames fall between the sampling times; played back as they came, the samples would judder.
        const Vec3 velocity = car->rb().Velocity();
        run.data.push_back({car->Object().Position() - velocity * late, car->Object().Rotation(), velocity,
                            car->throttle, car->steering, car->boosting});
    }
}

GhostRun GhostRecorder::Stop() const {
    GhostRun whole = run;
    // Can exceed what the samples cover once the list is full; GhostRun::End takes the shorter.
    whole.duration = Time::Now() - gameStart;
    return whole;
}

}  // namespace kv::VehicleBehaviour
