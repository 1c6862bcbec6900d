#include "vehicles/CarControls.h"

#include <fmt/core.h>

#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"
#include "platform/scene/Fields.h"
#include "vehicles/WheelVehicle.h"

namespace kv {
namespace {

constexpr float kEmptyFill = 0.04f;
constexpr float kFillRange = 0.92f;
constexpr float kLowBoost = 0.1f;

/// The player's car, until the computer takes it over at the end of the race.
WheelVehicle* Driven() {
    WheelVehicle* car = WheelVehicle::PlayerCar();
    return car != nullptr && car->isPlayer ? car : nullptr;
}

}  // namespace

void CarControlBrake::OnPointerDown(PointerEvent& /*event*/) {
    if (WheelVehicle* car = Driven()) car->throttle = -1;
}

void CarControlBrake::OnPointerUp(PointerEvent& /*event*/) {
    if (WheelVehicle* car = Driven()) car->throttle = 0;
}

void CarControlSteering::Describe(Fields& fields) {
    fields("steering", steering);
}

void CarControlSteering::OnPointerDown(PointerEvent& /*event*/) {
    if (WheelVehicle* car = Driven()) car->SetSteering(steering);
}

void CarControlSteering::OnPointerUp(PointerEvent& /*event*/) {
    // Rolling from one button onto the other presses that before it lets go of this.
    if (WheelVehicle* car = Driven(); car != nullptr && car->steering * steering > 0) car->steering = 0;
}

void CarControlNitro::Describe(Fields& fields) {
    fields.Required("charge", charge);
    fields.Required("clock", clock);
}

void CarControlNitro::OnCreate() {
    bar = Object().Get<UiImage>();
}

void CarControlNitro::Update() {
    const WheelVehicle* car = WheelVehicle::PlayerCar();
    if (car == nullptr) return;
    if (bar) bar->fill = Clamp01(kEmptyFill + (car->maxBoost > 0 ? car->boost / car->maxBoost * kFillRange : 0));
    charge->SetActive(car->boost <= kLowBoost);
    clock->text = fmt::format("{} KM/H", RoundToInt(std::ceil(car->fullspeed)));
}

void CarControlNitro::OnPointerDown(PointerEvent& /*event*/) {
    if (WheelVehicle* car = Driven()) car->boosting = true;
}

void CarControlNitro::OnPointerUp(PointerEvent& /*event*/) {
    if (WheelVehicle* car = Driven()) car->boosting = false;
}

}  // namespace kv
