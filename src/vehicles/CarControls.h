#pragma once

#include "platform/gui/events/Handlers.h"
#include "platform/scene/Component.h"

// The on-screen controls of the player's race car.
namespace kv {

class Text;
class UiImage;

/// Brakes while it is held, and then reverses.
class CarControlBrake final : public Component, public IPointerDown, public IPointerUp {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
};

/// Steers by its "steering" while it is held.
class CarControlSteering final : public Component, public IPointerDown, public IPointerUp {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    float steering = 1;
};

/// Boosts while it is held. Its own image shows the boost that is left, "charge" shows once that is gone, and "clock"
/// shows the speed.
class CarControlNitro final : public Component, public IPointerDown, public IPointerUp {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    Handle<UiImage> bar;
    Handle<SceneObject> charge;
    Handle<Text> clock;
};

}  // namespace kv
