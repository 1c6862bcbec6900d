#include <cmath>
#include <optional>
#include <utility>

#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "vehicles/GameController.h"
#include "vehicles/PositioningCar.h"
#include "vehicles/PositioningSystem.h"

// A player who only steers: the race car drives on by itself, and the arrow keys turn it where the road goes.
namespace kv::drive {
namespace {

/// How far beyond the point of the route that the car has reached the player looks, in metres, and by how many
/// degrees that place may lie to one side before a key goes down.
constexpr float kLookAhead = 14;
constexpr float kLeeway = 4;

std::optional<KeyCode> KeyForTheRoad(const WheelVehicle& car) {
    const float progress = PositioningCar::Of(car).ProgressDistance();
    const Vec3 ahead = PositioningSystem::PositioningAndAiPath().GetRoutePosition(progress + kLookAhead);
    const Vec3 local = car.Object().InverseTransformPoint(ahead);
    const float degrees = Degrees(std::atan2(local.x, local.z));
    if (degrees > kLeeway) return KeyCode::Right;
    if (degrees < -kLeeway) return KeyCode::Left;
    return std::nullopt;
}

/// The furthest from the middle of the road that the player's car has been steered in this race.
struct Excursion {
    const GameController* race = nullptr;
    float widest = 0;

    void Note(const WheelVehicle& car) {
        if (std::exchange(race, GameController::Instance()) != GameController::Instance()) widest = 0;
        const WaypointCircuit::RoutePoint middle =
            PositioningSystem::PositioningAndAiPath().GetRoutePoint(PositioningCar::Of(car).ProgressDistance());
        const Vec3 across = Normalized(Cross(middle.direction, kUp));
        widest = std::max(widest, std::abs(Dot(car.Object().Position() - middle.position, across)));
    }
};

Excursion excursion;

void Steer(Driver& driver, Arguments& words) {
    const int frames = driver.FramesIn(words.Number());
    std::optional<KeyCode> held;
    const auto hold = [&](std::optional<KeyCode> key) {
        if (key == held) return driver.RunFrame();
        if (held) driver.Send(KeyEvent{*held, false});
        if (key) driver.Send(KeyEvent{*key, true});
        held = key;
    };
    for (int frame = 0; frame < frames; ++frame) {
        const WheelVehicle* car = GameController::PlayerCar();
        if (car == nullptr) throw ScriptError("no race is running");
        excursion.Note(*car);
        hold(KeyForTheRoad(*car));
    }
    hold(std::nullopt);
}

const Line steer("steer", Steer);
const DumpValue widest("widest", [] { return Rounded(excursion.widest); });

}  // namespace
}  // namespace kv::drive
