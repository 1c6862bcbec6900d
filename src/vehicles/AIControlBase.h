#pragma once

#include "platform/physics/Listeners.h"
#include "platform/scene/Component.h"

namespace kv {

/// On a trigger of a race set-up: the speed that computer drivers want inside it.
class LimitSpeedTriggerZone final : public Component {
public:
    void Describe(Fields& fields) override;

    float LimitSpeed = 50;   ///< Kilometres an hour.
    bool NeedBrake = false;  ///< A driver who is too fast may ask for a negative throttle.
};

/// What every computer driver has: its controls, and the speed zone that its car is in.
class AIControlBase : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    [[nodiscard]] float Vertical() const { return vertical; }
    /// The zone entered last; null once the car has left it.
    [[nodiscard]] const LimitSpeedTriggerZone* CurrentLimitZone() const { return zone; }

protected:
    float vertical = 0;    ///< Throttle.
    float horizontal = 0;  ///< Steering.

private:
    Handle<LimitSpeedTriggerZone> zone;
};

}  // namespace kv
