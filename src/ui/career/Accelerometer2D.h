#pragma once

#include "platform/scene/Component.h"

namespace kv {

class UiRect;

/// Steers the player's car by the tilt of the device, and turns its "wheel" to match.
class Accelerometer2D final : public Component {
public:
    /// From -1 to 1. `tilt` is in g; `slide` is the angle from the car's nose to its velocity, which is steered into.
    [[nodiscard]] static float SteeringFor(float tilt, float slide);

    void Describe(Fields& fields) override;
    void Update() override;

private:
    Handle<UiRect> wheel;
    float horizontalAxis = 0;
};

}  // namespace kv
