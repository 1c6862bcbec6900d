/*
 * Replays a recorded run by posing a copy of the player's car in each frame. A run must be loaded
 * before RestartGhost, which starts the clock and makes the car the first time; later restarts use
 * the same car again.
 */
#include "vehicles/timing/Ghost.h"

#include "history/ActionManager.h"
#include "model/ColorInfo.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace kv::VehicleBehaviour {

void Ghost::Describe(Fields& fields) {
    fields("saveFileNames", saveFileNames);
}

void Ghost::OnCreate() {
    for (const std::string& name : saveFileNames) {
        if (!Exists()) LoadData(name);
    }
}

void Ghost::LoadData(const std::string& carName) {
    data = GhostRun::Load(carName);
}

void Ghost::RestartGhost() {
    startTime = Time::Now();
    // If the car could not be loaded, the next restart tries again.
    if (Exists() && !car) MakeCar();
}

void Ghost::MakeCar() {
    PieceNetworkObject* model = ResourcesManager::LoadRaceCar(ActionManager::CarName());
    if (model == nullptr) return;
    SceneObject& object = model->Object();
    object.name = "ghost";
    for (PieceObject* brick : model->pieceList()) brick->SetColor(ColorInfo::kGlass);
    for (Collider* collider : object.GetAllBelow<Collider>()) collider->SetEnabled(false);
    for (AudioSource* source : object.GetAllBelow<AudioSource>()) source->SetEnabled(false);
    car = object.Get<WheelVehicle>();
    // Update sets the pose, so forces must not move the body as well.
    car->rb().kinematic = true;
    Hide();
}

void Ghost::Hide() const {
    if (car) car->Object().SetActive(false);
}

void Ghost::Update() {
    // The order of these tests matters, as the last one reads both startTime and data. A ghost
    // that has reached its end is hidden but kept for the next restart.
    if (!car || !data || !startTime || Time::Now() - *startTime >= data->End()) return Hide();
    const GhostData now = data->At(Time::Now() - *startTime);
    car->Object().SetActive(true);
    car->Object().SetPose(now.position, now.rotation);
    car->rb().SetVelocity(now.speed);
    car->SetThrottle(now.throttle);
    car->SetSteering(now.steering);
}

}  // namespace kv::VehicleBehaviour
