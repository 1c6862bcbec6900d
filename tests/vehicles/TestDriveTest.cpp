/*
 * Runs test drives of brick-built cars and a helicopter, and checks that they move as expected and
 * leave the build as it was. A typical test assembles or loads a model, records its poses, starts
 * the drive through VehicleTest, lets simulated time pass and returns to build mode to compare.
 * The fixture tests share the engine and floor of Paddock, while the shadow test opens its own
 * scene and compares shadow maps instead. Poses and maps are compared for exact equality, so
 * coming merely close to the old state does not pass.
 */
#include <algorithm>

#include "model/IShadowMap.h"
#include "model/InputLock.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "support/BuildScene.h"
#include "support/Near.h"
#include "vehicles/CameraFollow.h"
#include "vehicles/Paddock.h"
#include "vehicles/WheelVehicle.h"
#include "world/ShadowCamera.h"

namespace kv {
namespace {

class TestDrive : public Paddock {
protected:
    static std::vector<Placed> With(std::vector<Placed> parts, const std::vector<Placed>& more) {
        parts.insert(parts.end(), more.begin(), more.end());
        return parts;
    }
    static bool IsDriving() { return InputManager::State() == InputManager::SceneType::TestDrive; }

    const std::vector<Placed> fourWheels = Axles({-3, 3});
};

TEST_F(TestDrive, OddBuildsAreJudgedByTheirWheelBaseAndSurviveADrive) {
    struct Case {
        const char* name;
        std::vector<Placed> parts;
        std::size_t groundedWheels;
        // Passing the car check is not the same as being able to drive: the dragging chassis has 4
        // grounded wheels and does drive, yet this is false for it.
        bool offered;
    };
    const std::vector<Case> cases{
        {"four wheels", fourWheels, 4, true},
        {"two wheels", Axles({0}), 2, true},
        {"six wheels", Axles({-3, 0, 3}), 6, true},
        {"one wheel", {{kBrick, {0, 1.4f, 0}}, {kWheel, {2.5f, 1, 0}}}, 0, false},
        {"wheels lying flat", {{kWheel, {0, 1, 0}, {0, 0, 90}}, {kWheel, {0, 1, 4}, {0, 0, 90}}}, 0, false},
        {"mixed sizes",
         With(Axles({3}),
              {{"Wheels/Wheel 1.5x2.8x2.8", {-2.75f, 1.4f, -3}}, {"Wheels/Wheel 1.5x2.8x2.8", {2.75f, 1.4f, -3}}}),
         4, true},
        {"a spare on the roof", With(fourWheels, {{kWheel, {0, 4, 0}}}), 4, true},
        {"a spare across the tail", With(fourWheels, {{kWheel, {0, 2, -5}, {0, 90, 0}}}), 4, true},
        {"a dragging chassis", With(fourWheels, {{kBrick, {0, 0.6f, 0}}}), 4, false},
    };
    for (const auto& [name, parts, groundedWheels, offered] : cases) {
        SCOPED_TRACE(name);
        PieceNetworkObject& car = Assemble(parts);
        const Poses before = PosesOf(car);
        // A missing wheel base is read as one without wheels, so both outcomes compare as 0.
        EXPECT_EQ(WheelBase::Of(car).value_or(WheelBase()).groundedWheels.size(), groundedWheels);
        EXPECT_EQ(isCarLockChecked(car), offered);
        EXPECT_EQ(car.First()->layer(), Layer::Brick);

        VehicleTest::TestDrive(car);
        EXPECT_EQ(IsDriving(), groundedWheels > 0);
        engine.RunFor(4);
        // The drive lasts 4 seconds, so the bound catches a build that is flung away by its own
        // colliding parts.
        EXPECT_LT(Distance(car.Object().Position(), before[0].first), 12);
        VehicleTest::ReturnBuildMode();
        // No frame runs between the return and this comparison, so the poses must be back when the
        // call ends. The input lock and the driving state get another 0.1 s.
        EXPECT_EQ(PosesOf(car), before);
        engine.RunFor(0.1);
        EXPECT_FALSE(InputLock::IsLocked());
        EXPECT_FALSE(IsDriving());
        car.SelfDestroy();
    }
}

TEST_F(TestDrive, TheBuiltInCarDrivesStraightOnTurningWheelsAndCReversesIt) {
    PieceNetworkObject& car = UserModel(0);
    ASSERT_TRUE(isCarLockChecked(car));
    VehicleTest::TestDrive(car);
    const Vec3 start = car.Object().Position();
    const Vec3 heading = car.Object().Forward();
    const auto& vehicle = *car.Object().Get<WheelVehicle>();
    const Wheels steered = vehicle.TurnWheels();
    engine.RunFor(10);
    // Projecting the way travelled on the first heading gives the distance covered. The point at
    // that distance on the straight line must then match the real position, which limits sideways
    // and vertical drift together.
    const float covered = Dot(car.Object().Position() - start, heading);
    EXPECT_GT(covered, 15);
    EXPECT_TRUE(Near(car.Object().Position(), start + heading * covered, 0.1f));
    EXPECT_EQ(vehicle.groundedCount, 4);

    const Quat wheelBefore = steered[0]->Object().Rotation();
    engine.RunFor(0.2);
    // Rolling without slipping means angle times radius equals distance: at speed 5 and radius 1,
    // 0.2 s is 1 unit, or 1 radian. The angle between two rotations cannot exceed half a turn, so
    // the interval has to stay short.
    EXPECT_NEAR(Radians(Angle(wheelBefore, steered[0]->Object().Rotation())) * steered[0]->radius, vehicle.speed * 0.2f,
                0.1f);

    Hold(KeyCode::C, 15);
    EXPECT_LT(Dot(vehicle.rb().Velocity(), heading), -1);
    EXPECT_GT(vehicle.TurnWheels()[0]->Object().LocalPosition().z, 0);
    Hold(KeyCode::C, 0.1);
    EXPECT_EQ(vehicle.TurnWheels().size(), 2u);
    // Searched for instead of compared by index, so the order of the steered wheels may change
    // when C is pressed again.
    EXPECT_NE(std::ranges::find(vehicle.TurnWheels(), steered[0]), vehicle.TurnWheels().end());
}

TEST_F(TestDrive, TheChaseCameraFollowsTheCarSmoothlyAtAnyFrameRate) {
    SceneObject& camera = SceneObject::Create("camera");
    camera.Add<CameraFollow>();
    PieceNetworkObject& car = UserModel(0);
    VehicleTest::TestDrive(car);
    engine.RunFor(4);
    const auto offset = [&] { return camera.Position() - car.Object().Position(); };
    // Frames that do not match the physics steps: a camera that saw only whole steps would jerk.
    for (const double frame : {1 / 60.0, 1 / 45.0, 1 / 24.0}) {
        SCOPED_TRACE(frame);
        engine.RunFor(1);
        // Both starting offsets are taken one frame of the new length apart, so no difference
        // below mixes two frame lengths.
        Vec3 before = offset();
        engine.RunFrames(1, frame);
        Vec3 last = offset();
        for (int i = 0; i < 30; ++i) {
            engine.RunFrames(1, frame);
            const Vec3 now = offset();
            // This second difference is the change between two successive steps, zero for steady
            // motion. Offsets of 1.00, 1.01 and 1.02 give 0, while 1.00, 1.01 and 1.03 give 0.01
            // and fail.
            ASSERT_LT(Length(now - 2.0f * last + before), 0.002f) << i;
            before = last;
            last = now;
        }
    }
}

TEST_F(TestDrive, ATiltedCarIsLetDownWithInputLockedBeforeItDrives) {
    PieceNetworkObject& car = Assemble(fourWheels);
    car.Object().Rotate(kRight, -15);
    car.Object().Move(kUp);
    VehicleTest::TestDrive(car);
    // Three frames are too few to let the car down, so this catches the phase in which input is
    // locked and driving has not begun.
    engine.RunFrames(3);
    EXPECT_TRUE(InputLock::IsLocked());
    EXPECT_FALSE(IsDriving());
    engine.RunFor(2);
    EXPECT_FALSE(InputLock::IsLocked());
    EXPECT_TRUE(IsDriving());
    engine.RunFor(6);
    EXPECT_EQ(car.Object().Get<WheelVehicle>()->groundedCount, 4);
}

TEST_F(TestDrive, ACarThatCannotGetItsWheelsDownIsPutBack) {
    struct Case {
        const char* name;
        float pitch;
        bool hasFloor;
        double seconds;
    };
    for (const auto& [name, pitch, hasFloor, seconds] :
         {Case{"tilted, on its roof", 170, true, 3}, Case{"level, on its roof", 180, true, 8},
          Case{"off the edge", 0, false, 5}}) {
        SCOPED_TRACE(name);
        floor.SetEnabled(hasFloor);
        PieceNetworkObject& car = Assemble(With(fourWheels, {{kBrick, {0, 3, -3}}, {kBrick, {0, 3, 3}}}));
        car.Object().Rotate(kRight, pitch);
        // Lifts the turned car until its lowest point is at 2.01, whatever the pitch did to its
        // bounds: a minimum of -4 is moved up by 6.01.
        car.Object().Move(kUp * (0.01f - car.worldBounds().Min().y + 2));
        // Recorded after turning and lifting, so being put back means hanging in this tilted pose
        // again, not standing as assembled.
        const Poses before = PosesOf(car);
        VehicleTest::TestDrive(car);
        // The two checks bracket the moment of giving up: for 3 seconds the test must still run at
        // 2.8 and be over by 3.2.
        engine.RunFor(seconds - 0.2);
        EXPECT_NE(VehicleTest::Current(), nullptr);
        engine.RunFor(0.4);
        EXPECT_EQ(VehicleTest::Current(), nullptr);
        EXPECT_EQ(PosesOf(car), before);
        EXPECT_FALSE(InputLock::IsLocked());
        car.SelfDestroy();
    }
}

TEST_F(TestDrive, TwentyTestsBackToBackLeaveNothingBehind) {
    PieceNetworkObject& car = UserModel(0);
    PieceNetworkObject& helicopter = UserModel(1, {40, 0, 0});
    LiveCanvas::SetActive(true);
    // Counts as well as poses are kept, so an object, collider, component or child added by a
    // drive and left behind shows up, even when the models look the same.
    const auto census = [&] {
        const auto solids = Physics::OverlapBox(kZero, Vec3(100), kNoRotation, Mask::Resting);
        return std::tuple(PosesOf(car), PosesOf(helicopter), Scene::ObjectCount(), solids.size(),
                          car.Object().GetAllBelow<Component>().size(), helicopter.Object().Components().size(),
                          helicopter.Object().Children().size());
    };
    const auto before = census();
    for (int i = 0; i < 10; ++i) {
        VehicleTest::TestDrive(car);
        engine.RunFor(1);
        // Proves that the car really drove in this round; otherwise an unchanged census would say
        // nothing.
        ASSERT_GT(car.Object().Get<WheelVehicle>()->speed, 0.2f);
        VehicleTest::ReturnBuildMode();
        ASSERT_TRUE(VehicleTest::TestHelicopter(helicopter));
        Hold(KeyCode::Space, 1);
        VehicleTest::ReturnBuildMode();
    }
    engine.RunFor(1);
    EXPECT_TRUE(census() == before);
}

/// A built-in user model standing on the small level's ground.
PieceNetworkObject& OnTheGround(int slot, Vec3 at) {
    const ByteView bytes = Resources::Find("UPrefs/a" + std::to_string(slot))->bytes;
    PieceNetworkObject& model = *ResourcesManager::SpawnNetwork(ByteConvert::FromBytes<UserPrefab>(bytes)->network);
    const Bounds bounds = model.worldBounds();
    // Puts the middle of the model's underside at the given point. With a bounds centre of (2, 3,
    // 2) and a lowest y of 1, a target of (8, 1, 6) moves it by (6, 0, 4).
    model.Object().Move(at - Vec3(bounds.center.x, bounds.Min().y, bounds.center.z));
    model.AddShadow();
    return model;
}

std::vector<float> ShadowMap() {
    return ShadowCamera::Instance()->Map()->ReadFloats();
}

TEST(VehicleShadows, FollowACarAndAHelicopterAsTheyGo) {
    BuildScene scene(Display::Offscreen, 320, 180);
    Graphics::SetDrawsFrames(false);
    PieceNetworkObject& car = OnTheGround(0, {8, BuildScene::kStudTips, 6});
    PieceNetworkObject& helicopter = OnTheGround(1, {22, BuildScene::kStudTips, 12});
    scene.RunFrames(1);
    const std::vector<float> parked = ShadowMap();

    // With the clock stopped, so that the patched map and the fresh one see the same poses.
    const auto drawnAfresh = [&] {
        // The frame after stopping the clock brings the patched map up to the final poses. It must
        // be copied before the full redraw replaces it, and the clock must run again before the
        // next drive.
        Time::SetScale(0);
        scene.RunFrames(1);
        const std::vector<float> patched = ShadowMap();
        Shadows::AddRange(car.pieceList());
        Shadows::AddRange(helicopter.pieceList());
        ShadowCamera::Instance()->RenderFirstTime();
        scene.RunFrames(1);
        Time::SetScale(1);
        return patched == ShadowMap();
    };
    VehicleTest::TestDrive(car);
    scene.RunFor(2);
    ASSERT_NE(car.Object().Get<WheelVehicle>(), nullptr);
    EXPECT_TRUE(drawnAfresh());
    // Guards the comparison above, which would also hold if neither map had followed the car.
    EXPECT_FALSE(ShadowMap() == parked);
    VehicleTest::ReturnBuildMode();
    scene.RunFor(1);

    ASSERT_TRUE(VehicleTest::TestHelicopter(helicopter));
    Input::Push(KeyEvent{KeyCode::Space, true});
    scene.RunFor(4);
    Input::Push(KeyEvent{KeyCode::Space, false});
    ASSERT_GT(helicopter.worldBounds().Min().y, 2);
    EXPECT_TRUE(drawnAfresh());
    VehicleTest::ReturnBuildMode();
    scene.RunFor(1);
    // With both models back in place, a trace of either drive left in the map would make it differ
    // from the parked one.
    EXPECT_TRUE(ShadowMap() == parked);
}

}  // namespace
}  // namespace kv
