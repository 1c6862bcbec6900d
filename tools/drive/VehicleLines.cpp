#include "drive/Vocabulary.h"
#include "platform/math/Rotation.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "vehicles/HelicopterController.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/WheelVehicle.h"

namespace kv::drive {
namespace {

/// The model under test; null while there is none.
Json Vehicle() {
    const VehicleTest* test = VehicleTest::Current();
    if (test == nullptr) return nullptr;
    const SceneObject& model = test->Object();
    Json vehicle{{"pos", Rounded(model.Position())},
                 {"forward", Rounded(model.Forward())},
                 {"velocity", Rounded(model.Get<RigidBody>()->Velocity())}};
    if (const auto* car = model.Get<WheelVehicle>()) {
        vehicle["wheelsDown"] = car->groundedCount;
        // How each wheel now sits on the body: it changes as the wheels roll.
        Json& wheels = vehicle["wheels"] = Json::array();
        for (const WheelCollider* wheel : car->AllWheels()) {
            if (wheel) wheels.push_back(Rounded(EulerAngles(Inverse(model.Rotation()) * wheel->Object().Rotation())));
        }
    }
    if (const auto* helicopter = model.Get<HelicopterController>()) vehicle["landed"] = helicopter->IsOnGround();
    return vehicle;
}

/// Of every rotor in the scene, in degrees a second.
Json RotorSpeeds() {
    Json speeds = Json::array();
    for (const SceneObject* root : Scene::Roots()) {
        for (const auto* rotor : root->GetAllBelow<HeliRotorController>())
            speeds.push_back(Rounded(rotor->RotarSpeed()));
    }
    return speeds;
}

const DumpValue vehicle("vehicle", Vehicle);
const DumpValue rotors("rotors", RotorSpeeds);

}  // namespace
}  // namespace kv::drive
