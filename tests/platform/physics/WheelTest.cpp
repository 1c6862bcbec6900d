/*
 * A car on a floor is driven, braked, steered and crashed, and its motion is compared with simple
 * mechanics. Every test of the fixture runs at both masses with the same expected values, so the
 * results must not depend on mass. The last test builds its own engine twice and demands identical
 * results.
 */
#include "platform/physics/Physics.h"
#include "support/Near.h"
#include "support/PhysicsRig.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

class Wheels : public testing::TestWithParam<float> {
protected:
    Wheels() { MakeFloor(21, 60, 4); }

    // Declared before the car, so that it exists when the car is built and outlives it.
    TestEngine engine;
    RigCar car{{0, 0, 20}, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Masses, Wheels, testing::Values(600.0f, 3750.0f));

TEST_P(Wheels, SettleLevelAtTheBuiltHeightAndDoNotCreep) {
    car.object.Move(kUp * 0.5f);
    engine.RunFor(1);
    EXPECT_NEAR(car.body.Position().y, 1, 0.01f);
    EXPECT_TRUE(Near(car.body.Rotation(), kNoRotation, 0.1f));
    const Vec3 rest = car.body.Position();
    engine.RunFor(20);
    EXPECT_TRUE(Near(car.body.Position(), rest, 0.01f));
}

// The expected speeds are acceleration times time: 3 for 4 seconds gives 12, braking at 6 stops
// that within 2 seconds, and -3 for 2 seconds gives -6.
TEST_P(Wheels, DriveStraightBrakeAndReverse) {
    car.Drive(3);
    engine.RunFor(4);
    EXPECT_NEAR(car.body.Velocity().z, 12, 0.2f);
    EXPECT_NEAR(car.body.Position().x, 0, 0.02f);
    EXPECT_LT(std::abs(car.wheels[2]->GroundHit()->forwardSlip), 0.5f);
    car.Drive(0, 6);
    engine.RunFor(2.5);
    EXPECT_TRUE(Near(car.body.Velocity(), kZero, 0.05f));
    car.Drive(-3);
    engine.RunFor(2);
    EXPECT_NEAR(car.body.Velocity().z, -6, 0.2f);
}

TEST_P(Wheels, SteerAlongTheCircleOfTheirGeometry) {
    car.wheels[0]->steerShare = car.wheels[1]->steerShare = 1;
    car.body.SetVelocity({0, 0, 5});
    car.Drive(0.1f, 0, 20);
    engine.RunFor(2);
    // Speed over turning rate is the radius, here about 6 / 0.364 = 16.5. A turn to the wrong side
    // would make it negative.
    const float radius = Length(car.body.Velocity()) / car.body.AngularVelocity().y;
    EXPECT_NEAR(radius, 6 / std::tan(Radians(20)), 1.5f);
    // The right axis is compared because rolling about it leaves it unchanged.
    EXPECT_TRUE(Near(car.wheels[0]->WorldRotation() * kRight, car.object.Rotation() * Euler(0, 20, 0) * kRight));
}

TEST_P(Wheels, SlideSidewaysWithoutTippingOver) {
    car.body.SetVelocity({20, 0, 5});
    engine.RunFor(0.2);
    // Shows that the car really slides before its recovery is checked.
    EXPECT_GT(car.wheels[1]->GroundHit()->sidewaysSlip, 1);
    engine.RunFor(2);
    EXPECT_GT(car.object.Up().y, 0.999f);
    EXPECT_NEAR(Dot(car.body.Velocity(), car.object.Right()), 0, 0.05f);
}

TEST_P(Wheels, ClimbAStep) {
    // The step's top is at 0.4 and begins at z = 26, so the car has to end 0.4 above its usual
    // height of 1.
    MakeBox({0, 0.2f, 50}, {20, 0.4f, 48});
    car.Drive(0.5f);
    engine.RunFor(9);
    EXPECT_GT(car.body.Position().z, 35);
    EXPECT_NEAR(car.body.Position().y, 1.4f, 0.02f);
}

TEST_P(Wheels, AtSpeedCrossSeamsSmoothlyAndStopAtAWall) {
    MakeBox({0, 5, 201}, {80, 10, 2});
    car.body.SetVelocity({0, 0, 40});
    for (int i = 0; i < 200; ++i) {
        Physics::Simulate();
        // Checked after every step, since a jolt at a seam would be gone by the end.
        ASSERT_NEAR(car.body.Position().y, 1, 0.01f);
    }
    EXPECT_GT(car.body.Velocity().z, 39.8f);
    car.Drive(3);
    engine.RunFor(4);
    // The wall's face is at 200, and the car's body comes to rest 4 short of it.
    EXPECT_NEAR(car.body.Position().z, 196, 0.1f);
    EXPECT_GT(car.object.Up().y, 0.99f);
}

TEST_P(Wheels, DriveTheOtherWayOnceTheFrameIsReversed) {
    // A copy of the list, since changing parents alters the children during the loop.
    const std::vector<SceneObject*> parts = car.object.Children();
    for (SceneObject* part : parts) part->SetParent(nullptr);
    car.object.SetRotation(Euler(0, 180, 0));
    for (SceneObject* part : parts) part->SetParent(&car.object);
    car.Drive(3);
    engine.RunFor(2);
    EXPECT_NEAR(car.body.Velocity().z, -6, 0.2f);
}

TEST(WheelTwins, ACrashRunsTheSameTwice) {
    const auto run = [] {
        TestEngine engine;
        MakeFloor(21, 30, 4);
        RigCar rammer({0, 0, 10}, 600);
        const RigCar parked({3, 0, 40}, 600);
        rammer.Drive(10, 0, 1);
        engine.RunFor(4);
        return std::pair(rammer.body.Position(), parked.body.Position());
    };
    const auto first = run();
    // The parked car started at 40, so this proves that the crash took place.
    EXPECT_GT(first.second.z, 45);
    EXPECT_TRUE(first == run());
}

}  // namespace
}  // namespace kv
