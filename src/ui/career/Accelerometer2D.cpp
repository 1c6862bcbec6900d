/*
 * Steers the player's car by the x acceleration of the device. Each update with a player's car
 * moves horizontalAxis towards the wanted steering, then gives that one value to both the car and
 * the wheel image.
 */
#include "ui/career/Accelerometer2D.h"

#include "platform/core/Time.h"
#include "platform/gui/UiRect.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "vehicles/WheelVehicle.h"

namespace kv {
namespace {

constexpr float kFullLock = 90;  ///< Degrees.
constexpr float kDeadZone = 5;
constexpr float kMaxAngle = 45;
constexpr float kLerpSpeed = 500;
constexpr float kSlideHelpSpeed = 20;  ///< Kilometres an hour.

}  // namespace

// A tilt of 0.25 is 22.5 degrees, 17.5 of them beyond the dead zone, so 17.5 / 45 = 0.39; a slide
// of 9 adds 0.1.
float Accelerometer2D::SteeringFor(float tilt, float slide) {
    const float degrees = tilt * kFullLock;
    // Subtracting the clamped part lets steering grow from 0 at the edge of the dead zone instead
    // of jumping there.
    const float beyondDeadZone = degrees - Clamp(degrees, -kDeadZone, kDeadZone);
    return Clamp(Clamp(beyondDeadZone / kMaxAngle, -1, 1) + slide / kFullLock, -1, 1);
}

void Accelerometer2D::Describe(Fields& fields) {
    fields.Required("wheel", wheel);
}

void Accelerometer2D::Update() {
    WheelVehicle* car = WheelVehicle::PlayerCar();
    if (!car || !car->isPlayer) return;
    const bool isSliding = car->CarDirection() >= 0 && car->SpeedInHour() > kSlideHelpSpeed;
    const float wanted = SteeringFor(Input::Acceleration().x, isSliding ? car->VelocityAngle : 0);
    horizontalAxis = Lerp(horizontalAxis, wanted, Time::Delta() * kLerpSpeed);
    car->SetSteering(horizontalAxis);
    wheel->SetAngle(-horizontalAxis * kMaxAngle);
}

}  // namespace kv
