#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/SceneObject.h"

namespace kv {

inline BoxCollider& MakeBox(Vec3 position, Vec3 size, Quat rotation = kNoRotation, SceneObject* parent = nullptr) {
    SceneObject& object = SceneObject::Create("box", parent);
    object.SetPose(position, rotation);
    return object.Add<BoxCollider>(size);
}

/// Square tiles with their tops at 0, in rows from the origin along +z and centred on x = 0.
inline void MakeFloor(int columns, int rows, float tileSize) {
    for (int x = 0; x < columns; ++x) {
        for (int z = 0; z < rows; ++z) {
            const Vec3 center((x - (columns - 1) / 2.0f) * tileSize, -0.2f, z * tileSize);
            MakeBox(center, {tileSize, 0.4f, tileSize}).Object().layer = 16;
        }
    }
}

/// A plain chassis on four wheels of radius 1, heavier at the back. The first two wheels are the front ones.
struct RigCar {
    SceneObject& object = SceneObject::Create("car");
    RigidBody& body = object.Add<RigidBody>();
    std::vector<WheelCollider*> wheels;

    RigCar(Vec3 ground, float mass) {
        body.SetMass(mass);
        MakeBox({0, 0.1f, 0}, {4, 0.8f, 8}, kNoRotation, &object);
        MakeBox({0, 1, -2}, {3, 1, 3}, kNoRotation, &object);
        for (const Vec3 hub : {Vec3(-2.5f, 0, 3), Vec3(2.5f, 0, 3), Vec3(-2.5f, 0, -3), Vec3(2.5f, 0, -3)}) {
            SceneObject& wheel = SceneObject::Create("wheel", &object);
            wheel.SetLocalPosition(hub);
            wheels.push_back(&wheel.Add<WheelCollider>());
        }
        object.SetPosition(ground + kUp);
    }

    /// As the acceleration that motor and brakes give the whole car.
    void Drive(float motor, float brake = 0, float steerDegrees = 0) {
        for (WheelCollider* wheel : wheels) {
            wheel->motorTorque = motor * body.Mass() / 4;
            wheel->brakeTorque = brake * body.Mass() / 4;
        }
        wheels[0]->steerAngle = wheels[1]->steerAngle = steerDegrees;
    }
};

}  // namespace kv
