#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/InputManager.h"
#include "model/ByteConvert.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "model/UserPrefab.h"
#include "platform/core/Published.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"
#include "support/PhysicsRig.h"
#include "support/TestEngine.h"
#include "vehicles/LiveCanvas.h"
#include "vehicles/LiveMode.h"
#include "vehicles/PositioningSystem.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/WaypointCircuit.h"
#include "vehicles/WheelVehicle.h"

namespace kv {

/// A wide floor with its top at 0, and just enough of a hub to test models on it.
class Paddock : public testing::Test {
protected:
    static constexpr const char* kWheel = "Wheels/Wheel 1x2x2";
    static constexpr const char* kBrick = "Bricks/Brick 4x1.45x2";

    struct Placed {
        std::string type;
        Vec3 position = kZero;
        Vec3 euler = kZero;
    };
    using Poses = std::vector<std::pair<Vec3, Quat>>;

    class Hud final : public Component, public ITestDriveHud {
    public:
        void OnCreate() override { Published<ITestDriveHud>::Set(*this); }
        void ShowTestDrive(InputManager::SceneType type) override {
            InputManager::SetState(type);
            LiveCanvas::SetActive(true);
        }
        void CloseTestDrive() override {
            InputManager::SetState(InputManager::SceneType::StartScene);
            LiveCanvas::SetActive(false);
        }
    };

    Paddock() {
        floor.Object().layer = Layer::Terrain;
        hub.Add<InputManager>();
        hub.Add<Hud>();
    }

    /// One model of these bricks, which are not connected.
    static PieceNetworkObject& Assemble(const std::vector<Placed>& parts) {
        Bricks bricks;
        for (const auto& [type, position, euler] : parts) {
            const std::size_t slash = type.find('/');
            bricks.push_back(ResourcesManager::SpawnPiece({.folder = type.substr(0, slash),
                                                           .name = type.substr(slash + 1),
                                                           .pos = position,
                                                           .rot = Euler(euler)}));
        }
        return PieceNetworkObject::FromPieceObjectList(bricks);
    }

    /// A brick and two wheels at each of the places along z.
    static std::vector<Placed> Axles(const std::vector<float>& places) {
        std::vector<Placed> parts;
        for (const float z : places) {
            parts.insert(parts.end(), {{kBrick, {0, 1.4f, z}}, {kWheel, {-2.5f, 1, z}}, {kWheel, {2.5f, 1, z}}});
        }
        return parts;
    }

    /// A built-in user model, with its lowest point at `ground`.
    static PieceNetworkObject& UserModel(int slot, Vec3 ground = kZero) {
        const ByteView bytes = Resources::Find("UPrefs/a" + std::to_string(slot))->bytes;
        PieceNetworkObject& model = *ResourcesManager::SpawnNetwork(ByteConvert::FromBytes<UserPrefab>(bytes)->network);
        const Bounds bounds = model.worldBounds();
        model.Object().Move(ground - Vec3(bounds.center.x, bounds.Min().y, bounds.center.z));
        return model;
    }

    /// The waypoints of a closed race route round a rectangle, 240 long, that comes back to its start along +z.
    static constexpr const char* kLoop = "[[0, 0, 0], [0, 0, 40], [40, 0, 40], [40, 0, -40], [0, 0, -40], [0, 0, 0]]";

    /// Puts the car on the race's route at each distance from `from` to `to`, a unit a physics step.
    void Carry(WheelVehicle& car, float from, float to, float height = 0) {
        const WaypointCircuit& route = PositioningSystem::PositioningAndAiPath();
        const float step = to > from ? 1.0f : -1.0f;
        for (float at = from;; at += step) {
            if (std::abs(to - at) < 1) at = to;
            const WaypointCircuit::RoutePoint point = route.GetRoutePoint(at);
            car.SetPosition(point.position + kUp * (car.AllWheels()[0]->radius + height),
                            LookRotation(point.direction));
            engine.RunFrames(1, Time::kStep);
            if (at == to) return;
        }
    }

    static Poses PosesOf(const PieceNetworkObject& model) {
        Poses poses{{model.Object().Position(), model.Object().Rotation()}};
        for (const PieceObject* brick : model.pieceList()) poses.emplace_back(brick->position(), brick->rotation());
        return poses;
    }

    void Hold(KeyCode key, double seconds) {
        Input::Push(KeyEvent{key, true});
        engine.RunFor(seconds);
        Input::Push(KeyEvent{key, false});
        engine.RunFrames(1);
    }

    TestEngine engine;
    BoxCollider& floor = MakeBox({0, -1, 0}, {4000, 2, 4000});
    SceneObject& hub = SceneObject::Create("hub");
    LiveMode& live = hub.Add<LiveMode>();
};

}  // namespace kv
