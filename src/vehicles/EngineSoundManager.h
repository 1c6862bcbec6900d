#pragma once

#include "platform/scene/Component.h"

namespace kv {

class AudioSource;

namespace VehicleBehaviour {

class WheelVehicle;

/// The engine of the car on its object: it starts up, then runs at a pitch that follows the speed. It brings its own
/// audio source.
class EngineSoundManager final : public Component {
public:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    Handle<AudioSource> source;
    Handle<WheelVehicle> vehicle;
};

}  // namespace VehicleBehaviour
}  // namespace kv
