/*
 * Drives race cars through the physics and checks their speed, controls, crashes, skid marks and
 * the camera that follows them. The Car helper loads a model, gives it a strength and sets it on
 * the floor; a test then sets its controls or sends key events and lets the engine run. A car
 * drives off without any key held, so the camera tests make its body kinematic to keep it in
 * place. Tests that go through several cars destroy the old ones before they load the next.
 */
#include <fmt/core.h>

#include "model/SceneType.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "support/Near.h"
#include "vehicles/CameraFollow.h"
#include "vehicles/Paddock.h"
#include "vehicles/WheelVehicle.h"

namespace kv {
namespace {

class Track final : public Component, public IRespawnPoint {
public:
    // Lies far from where the tests drive, so a car found here can only have been put back. The
    // ray's direction, +x, also differs from the +z in which the cars start.
    static constexpr Ray kPoint{{500, 1.5f, 500}, kRight};
    [[nodiscard]] std::optional<Ray> RespawnPoint() const override { return kPoint; }
};

class RaceCars : public Paddock {
protected:
    RaceCars() { SetCurrentSceneType(SceneType::IsRacing); }

    static WheelVehicle& Car(int strength, Vec3 ground = kZero, const char* name = "acar2") {
        PieceNetworkObject& model = *ResourcesManager::LoadRaceCar(name, std::nullopt);
        // The strength goes to the model, while the returned WheelVehicle is what tests steer. The
        // reference stays valid until the model destroys itself.
        model.SetAtts(strength);
        auto& car = *model.Object().Get<WheelVehicle>();
        car.SetPosition(ground + kUp * car.AllWheels()[0]->radius, kNoRotation);
        return car;
    }
};

TEST_F(RaceCars, TopSpeedRisesWithStrengthAndEveryCarStaysOnItsWheelsInASlalom) {
    // Models of equal strength share a top speed: buggy and pickup both reach 12 at 1000. The
    // speed follows the strength and not the shape of the car.
    for (const auto& [name, strength, topSpeed] : {std::tuple("acar2", 450, 7.0f),
                                                   {"buggy", 1000, 12},
                                                   {"pickup", 1000, 12},
                                                   {"coupe", 2000, 18},
                                                   {"hotrod", 2000, 18},
                                                   {"racer", 4000, 28.5f},
                                                   {"rocket", 4000, 28.5f}}) {
        SCOPED_TRACE(name);
        WheelVehicle& car = Car(strength, kZero, name);
        engine.RunFor(10);
        EXPECT_NEAR(car.speed, topSpeed, 1);
        EXPECT_NEAR(car.Object().Position().x, 0, 0.5f);
        // Set once and left on, so that all six turns are driven with the boost requested.
        car.boosting = true;
        for (int turn = 0; turn < 6; ++turn) {
            car.steering = turn % 2 == 0 ? 1 : -1;
            engine.RunFor(1);
            // An upright car has 1 here; 0.97 allows a lean of about 14 degrees.
            EXPECT_GT(car.Object().Up().y, 0.97f);
            EXPECT_LT(std::abs(car.VelocityAngle), 30);
        }
        car.pno().SelfDestroy();
    }
}

TEST_F(RaceCars, TheButtonsSteerBrakeAndBoostThePlayersCar) {
    PutAsset("Controls", "template.json",
             R"({"use": "Theme/Canvas", "children": [{"use": "Vehicles/SteerButtons"}, {"use": "Vehicles/Pedals"}]})");
    Instantiate("Controls");
    WheelVehicle& car = Car(500);
    // The buttons and gauges were made without a car, and this tells them which one to act on.
    Published<WheelVehicle>::Set(car);
    const UiImage& bar = *Scene::Find("btnBoost")->Get<UiImage>();
    const ParticleSystem& flame = *Scene::Find("leftFlame")->Get<ParticleSystem>();
    engine.RunFor(8);
    // The full bar stops at 0.96, and the empty one at 0.04 further down, so the fill does not run
    // from 0 to 1.
    EXPECT_FLOAT_EQ(bar.fill, 0.96f);
    const float cruising = car.speed;

    Hold(KeyCode::C, 0.1);
    EXPECT_GT(car.Object().Forward().z, 0.99f);
    // The key is not released here. With the 1.2 s of the Hold below, the boost is asked for 0.2 s
    // longer than maxBoost lasts, so it runs dry while the key is still down.
    Input::Push(KeyEvent{KeyCode::Space, true});
    engine.RunFor(car.maxBoost - 1);
    EXPECT_GT(car.speed, cruising + 5);
    EXPECT_TRUE(flame.IsPlaying());
    EXPECT_EQ(Scene::Find("clock")->Get<Text>()->text, fmt::format("{} KM/H", std::ceil(car.fullspeed)));
    Hold(KeyCode::Space, 1.2);
    EXPECT_FALSE(flame.IsPlaying());
    EXPECT_NEAR(bar.fill, 0.04f, 0.001f);
    EXPECT_TRUE(Scene::Find("charge")->IsActive());
    // A share of a maximum of 0 has no value, so the bar must stay at its empty end and not take
    // on a NaN.
    car.maxBoost = 0;
    engine.RunFrames(1);
    EXPECT_NEAR(bar.fill, 0.04f, 0.001f);

    Input::Push(KeyEvent{KeyCode::Left, true});
    engine.RunFor(0.5);
    EXPECT_LT(car.Object().Forward().x, -0.2f);
    // Right goes down while Left is still held. The Hold below then releases Left, and steering
    // must follow the key that remains; only when Right goes up too does it return to 0.
    Input::Push(KeyEvent{KeyCode::Right, true});
    Hold(KeyCode::Left, 0.1);
    EXPECT_EQ(car.steering, 1);
    Hold(KeyCode::Right, 0.1);
    EXPECT_EQ(car.steering, 0);

    // Six seconds are enough to brake to a stop and roll backwards. With the key up, the car must
    // drive forward again by itself.
    Hold(KeyCode::Down, 6);
    EXPECT_EQ(car.CarDirection(), -1);
    engine.RunFor(6);
    EXPECT_EQ(car.CarDirection(), 1);
}

TEST_F(RaceCars, AHardHitThrowsTheSlowerCarWhichIsThenPutBackOnTheTrack) {
    for (const bool hard : {false, true}) {
        WheelVehicle& slow = Car(450, {0, 0, 120});
        slow.Object().Add<Track>();
        // The stronger car starts farther back, which gives it room to gain speed. A strength of
        // 700 against 450 is only a bump, while 2000 against 450 throws the slower car.
        WheelVehicle& fast = Car(hard ? 2000 : 700, {0, 0, hard ? 40 : 90});
        while (fast.hitedCar == nullptr && slow.Object().Position().z < 400) engine.RunFrames(1);
        // The loop above also ends when the slower car passes z = 400, so a miss fails here and
        // does not run for ever.
        EXPECT_EQ(fast.hitedCar, &slow);
        EXPECT_EQ(slow.state, hard ? CarState::Hited : CarState::Default);
        if (hard) {
            engine.RunFor(1);
            EXPECT_GT(slow.Object().Position().y, 20);
            // With the second before it this makes 4.9 s after the hit, when the car is back on
            // the track but still on the Ghost layer.
            engine.RunFor(3.9);
            EXPECT_TRUE(Near(slow.Object().Position(), Track::kPoint.origin, 0.5f));
            EXPECT_EQ(slow.pno().layer(), Layer::Ghost);
            // Asked for again during a running reset, this must not start or count a second one.
            slow.ResetPosition();
            EXPECT_EQ(slow.resetCount, 1);
            engine.RunFor(3);
            EXPECT_EQ(slow.state, CarState::Default);
            EXPECT_EQ(slow.pno().layer(), Layer::Brick);
            // The car leaves along the direction of the respawn ray, although it was driving along
            // +z before the hit.
            EXPECT_GT(slow.rb().Velocity().x, 3);
        }
        slow.pno().SelfDestroy();
        fast.pno().SelfDestroy();
    }
}

TEST_F(RaceCars, ALowNoseThatRunsIntoAHighTailCarriesNobody) {
    for (const char* ahead : {"pickup", "hotrod", "buggy"}) {
        SCOPED_TRACE(ahead);
        WheelVehicle& slow = Car(1000, {0, 0, 30}, ahead);
        // Starts 3 to the side, so the two cars do not meet in line.
        WheelVehicle& fast = Car(1500, {3, 0, 0}, "racer");
        float lifted = 0;
        float longest = 0;
        for (int frame = 0; frame < static_cast<int>(20 / TestEngine::kFrame); ++frame) {
            engine.RunFrames(1);
            // Measures the longest unbroken time in which either car has two wheels or fewer on
            // the ground. A short hop after the hit is allowed, but a car that rides on the other
            // one would pass the limit of 1 s.
            const bool either = slow.groundedCount <= 2 || fast.groundedCount <= 2;
            lifted = either ? lifted + static_cast<float>(TestEngine::kFrame) : 0;
            longest = std::max(longest, lifted);
        }
        // Without a hit the time limit would be met for no reason. Either car may be the one that
        // notes it.
        EXPECT_TRUE(fast.hitedCar || slow.hitedCar);
        EXPECT_LT(longest, 1);
        slow.pno().SelfDestroy();
        fast.pno().SelfDestroy();
    }
}

TEST_F(RaceCars, AMinuteOfCrashesInAPenThrowsNobodyThroughAWallOrTheFloor) {
    constexpr int kHalfWidth = 30;
    // Boxes 2 wide at steps of 2 touch each other, so the four sides close without gaps.
    for (int along = -kHalfWidth; along <= kHalfWidth; along += 2) {
        for (const int side : {-kHalfWidth, kHalfWidth}) {
            MakeBox({along, 100, side}, {2, 200, 2}).Object().layer = Layer::Terrain;
            MakeBox({side, 100, along}, {2, 200, 2}).Object().layer = Layer::Terrain;
        }
    }
    MakeBox({0, 60, 0}, {80, 2, 80}).Object().layer = Layer::Terrain;  // A boost that points up is a rocket.
    const std::vector<WheelVehicle*> cars{&Car(4000, {-18, 0, 0}, "rocket"), &Car(4000, {-6, 0, 0}, "hotrod"),
                                          &Car(2000, {6, 0, 0}, "pickup"), &Car(1000, {18, 0, 0})};
    // Puts one computer car among the players' cars, so both kinds take part in the crashes.
    cars[1]->isPlayer = false;
    // A fixed seed repeats the same minute of driving in each run.
    RandomStream random(3);
    for (int second = 0; second < 60; ++second) {
        for (WheelVehicle* car : cars) {
            car->UpdateControls(random.Range(-1.0f, 1.0f), random.Range(0, 3) == 0 ? -1 : 0, false);
            car->boosting = random.Range(0, 2) == 0;
        }
        engine.RunFor(1);
        for (const WheelVehicle* car : cars) {
            const Vec3 position = car->Object().Position();
            // A wall box is centred at 30 and 2 wide, so its inner face is at 29. A car's position
            // beyond that is inside or behind the wall.
            ASSERT_LT(std::max(std::abs(position.x), std::abs(position.z)), kHalfWidth - 1);
            ASSERT_GT(position.y, 0);
            ASSERT_LT(car->speed, 60);
        }
    }
}

TEST_F(RaceCars, ASlideLeavesMarksThatFadeAway) {
    WheelVehicle& car = Car(1000);
    engine.RunFor(3);
    EXPECT_EQ(Scene::Find("Trail"), nullptr);
    // The car faces +z, so this velocity points about 56 degrees off its nose and forces a slide.
    // The 3 s of straight driving before it must leave no trail.
    car.rb().SetVelocity({15, 0, 10});
    engine.RunFor(1.5);
    EXPECT_NE(Scene::Find("Trail"), nullptr);
    engine.RunFor(3);
    EXPECT_EQ(Scene::Find("Trail"), nullptr);
}

TEST_F(RaceCars, TheCameraFramesEachNewModelAndChasesAHelicopterEvenInTopView) {
    SceneObject& camera = SceneObject::Create("camera");
    auto& follower = camera.Add<CameraFollow>();
    // The camera eases towards its place, so the offset is read after 4 s, when it has settled.
    const auto settledOffset = [&](const SceneObject& followed) {
        engine.RunFor(4);
        return camera.Position() - followed.Position();
    };
    // The distance grows with the model's size: for bounds of 3 x 4 x 12 the diagonal is 13, which
    // gives 0.7 + 7.02 + 1.2 = 8.92. A steepness of 1 looks down at 45 degrees, and 2 at about 63.
    // The offset is behind and above a model that faces +z.
    const auto chaseOffset = [](const PieceNetworkObject& model, float steepness) {
        const Vec3 size = model.worldBounds().Size();
        return Normalized(Vec3(0, steepness, -1)) * (0.7f + 0.54f * Length(size) + 0.3f * size.y);
    };
    WheelVehicle& car = Car(450);
    car.rb().kinematic = true;
    follower.SetFollow(&car.pno());
    EXPECT_TRUE(Near(settledOffset(car.Object()), chaseOffset(car.pno(), 1), 0.05f));
    EXPECT_TRUE(Near(camera.Forward(), Normalized(Vec3(0, -1, 1)), 0.01f));
    follower.SwapCamera();
    EXPECT_GT(settledOffset(car.Object()).y, 20);

    PieceNetworkObject& helicopter = UserModel(1, {40, 0, 0});
    // Nothing hands the helicopter to the camera here, so the flight itself must do it. The top
    // view chosen for the car is still on and must not apply.
    VehicleTest::TestHelicopter(helicopter);
    EXPECT_TRUE(Near(settledOffset(helicopter.Object()), chaseOffset(helicopter, 2), 0.05f));
}

TEST_F(RaceCars, TheCameraHoldsStillWhenPausedOrClearedAndTwoSwapsGiveTheFirstViewBack) {
    SceneObject& camera = SceneObject::Create("camera");
    auto& follower = camera.Add<CameraFollow>();
    WheelVehicle& car = Car(450);
    car.rb().kinematic = true;
    follower.SetFollow(&car.pno());
    engine.RunFor(4);
    const Vec3 chase = camera.Position();
    follower.SwapCamera();
    follower.SwapCamera();
    engine.RunFor(4);
    EXPECT_TRUE(Near(camera.Position(), chase, 0.01f));

    // Moves the car while the camera should be held, and allows the camera no movement at all.
    // After the release it must move by more than 1, which shows that it was held and had not
    // simply stopped working.
    const auto heldWhile = [&](const auto& hold, const auto& release) {
        const Vec3 position = camera.Position();
        const Quat rotation = camera.Rotation();
        hold();
        car.Object().Move({10, 0, 10});
        engine.RunFor(1);
        const bool held = Near(camera.Position(), position, 0) && Near(camera.Rotation(), rotation, 0);
        release();
        engine.RunFor(1);
        return held && !Near(camera.Position(), position, 1);
    };
    EXPECT_TRUE(heldWhile([] { Time::SetScale(0); }, [] { Time::SetScale(1); })) << "paused";
    EXPECT_TRUE(heldWhile([&] { follower.SetFollow(nullptr); }, [&] { follower.SetFollow(&car.pno()); })) << "cleared";
}

}  // namespace
}  // namespace kv
