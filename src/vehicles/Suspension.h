#pragma once

#include "platform/physics/WheelCollider.h"
#include "platform/scene/SceneObject.h"

namespace kv::VehicleBehaviour {

/// Rolls and steers a wheel brick with its wheel collider. The brick stays where it was built.
class Suspension final : public Component {
public:
    explicit Suspension(WheelCollider& wheel) : wheel(wheel) {}

    void Update() override {
        if (wheel && wheel->IsRunning()) Object().SetRotation(wheel->WorldRotation());
    }

private:
    Handle<WheelCollider> wheel;
};

}  // namespace kv::VehicleBehaviour
