/*
 * Drops, pushes and spins boxes and compares the outcome with closed formulas or worked numbers.
 * Some tests call the simulation step directly to count steps exactly; others run engine frames,
 * which also update the drawn poses. Contacts and triggers are written into a string by a
 * listening component, so one comparison covers their order and number.
 */
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Listeners.h"
#include "platform/physics/Physics.h"
#include "support/Near.h"
#include "support/PhysicsRig.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

class Witness final : public Component, public IContactListener, public ITriggerListener {
public:
    void OnContactBegin(const Contact& contact) override { seen += "+" + contact.other->name; }
    // The other object is null when it was destroyed during the contact, so the end is noted as
    // "gone".
    void OnContactEnd(const Contact& contact) override { seen += "-" + (contact.other ? contact.other->name : "gone"); }
    void OnTriggerEnter(Collider& other) override { seen += "(" + other.Object().name; }
    void OnTriggerExit(Collider& /*other*/) override { seen += ")"; }

    std::string seen;
};

class Bodies : public testing::Test {
protected:
    static RigidBody& MakeBody(Vec3 position, Vec3 size = kOne, Quat rotation = kNoRotation) {
        return MakeBox(position, size, rotation).Object().Add<RigidBody>();
    }

    TestEngine engine;
};

TEST_F(Bodies, FallWithDragFollowsTheClosedForm) {
    for (const float drag : {0.5f, 4.0f}) {
        // The drag also sets the x position, which keeps the two falling bodies 35 units apart.
        RigidBody& body = MakeBody({drag * 10, 0, 0});
        body.SetDrag(drag);
        for (int i = 0; i < 100; ++i) Physics::Simulate();
        // Each step adds gravity and then keeps this share of the speed, v = (v + g * dt) * kept.
        // Summed over n steps that is terminal * (1 - kept^n), and the position adds up those new
        // speeds.
        const double kept = 1 - drag * Time::kStep;
        const double terminal = Physics::kGravity * kept / drag;
        EXPECT_NEAR(-body.Velocity().y, terminal * (1 - std::pow(kept, 100)), 1e-3);
        EXPECT_NEAR(-body.Position().y, terminal * Time::kStep * (100 - kept * (1 - std::pow(kept, 100)) / (1 - kept)),
                    1e-3);
    }
}

TEST_F(Bodies, MassFollowsTheEnabledCollidersAndTorqueTheInertia) {
    RigidBody& body = MakeBody(kZero, Vec3(2));
    Collider& extra = MakeBox({9, 0, 0}, kOne, kNoRotation, &body.Object());
    // Mass goes by volume: 8 at x = 0 and 1 at x = 9 put the centre at 9 / 9 = 1.
    EXPECT_TRUE(Near(body.WorldCenterOfMass(), kRight));
    extra.SetEnabled(false);
    EXPECT_TRUE(Near(body.WorldCenterOfMass(), kZero));

    body.SetMass(3);
    body.SetDrag(0, 0);
    body.frozen = Freeze::PositionY | Freeze::RotationX;
    body.Object().SetRotation(Euler(0, 90, 0));
    body.AddRelativeForce({0, 0, 150});
    body.AddTorque({100, 100, 0});
    Physics::Simulate();
    // Turned by 90 degrees, the body's z axis points along world x: 150 / 3 * 0.02 = 1. The frozen
    // y position keeps gravity out.
    EXPECT_TRUE(Near(body.Velocity(), kRight));
    // A cube of side 2 and mass 3 has inertia 3 * (4 + 4) / 12 = 2, so the torque of 100 gives 100
    // / 2 * 0.02 = 1 about y. The part about x is frozen.
    EXPECT_TRUE(Near(body.AngularVelocity(), kUp));
    body.AddTorque({0, 1e6f, 0});
    Physics::Simulate();
    EXPECT_NEAR(Length(body.AngularVelocity()), RigidBody::kMaxSpin, 1e-3f);
}

TEST_F(Bodies, DrawnPosesAdvanceEvenlyBetweenSteps) {
    RigidBody& body = MakeBody(kZero);
    body.frozen = Freeze::PositionY;
    body.SetVelocity({30, 0, 0});
    // A frame of 1/60 s does not match the physics step, so drawn poses have to be blended between
    // steps. A few frames let that settle; then each one must advance 30 / 60 = 0.5.
    engine.RunFrames(3, 1.0 / 60);
    for (int i = 0; i < 20; ++i) {
        const float before = body.Object().Position().x;
        engine.RunFrames(1, 1.0 / 60);
        ASSERT_NEAR(body.Object().Position().x - before, 0.5f, 1e-3f);
    }
}

TEST_F(Bodies, ATumbledBoxComesToRestOnTheFloor) {
    MakeFloor(9, 9, 2);
    RigidBody& body = MakeBody({0, 6, 8}, {2, 2, 2}, Euler(30, 10, 20));
    engine.RunFor(6);
    const Vec3 rest = body.Position();
    EXPECT_NEAR(rest.y, 1, 0.02f);
    engine.RunFor(5);
    // Five more seconds must not let the resting box creep or jitter away.
    EXPECT_TRUE(Near(body.Position(), rest, 0.01f));
}

TEST_F(Bodies, ABoxSlidesOverSeamsWithoutCatching) {
    MakeFloor(5, 100, 1);
    RigidBody& body = MakeBody({0.3f, 0.6f, 2}, {2, 1, 3});
    body.SetVelocity({0, 0, 40});
    engine.RunFor(2);
    // Friction of 0.3 slows the box by 0.3 * gravity for 2 seconds; catching on a seam would cost
    // more speed or lift it off its resting height of 0.5.
    EXPECT_NEAR(body.Velocity().z, 40 - 0.3f * Physics::kGravity * 2, 1);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, ContactsAndTriggersAreReportedOncePerPairOfObjects) {
    Collider& floor = MakeBox({0, -1, 0}, {20, 2, 20});
    floor.Object().name = "floor";
    Collider& gate = MakeBox({0, 5, 0}, {9, 1, 9});
    gate.isTrigger = true;
    gate.Object().name = "gate";
    RigidBody& body = MakeBody({0, 8, 0});
    // A second box on the same body must not produce a second report for the gate or the floor.
    MakeBox({1, 8, 0}, kOne, kNoRotation, &body.Object());
    const Witness& onBody = body.Object().Add<Witness>();
    const Witness& onGate = gate.Object().Add<Witness>();
    engine.RunFor(3);
    EXPECT_EQ(onBody.seen, "(gate)+floor");
    EXPECT_EQ(onGate.seen, "(box)");
    floor.Object().Destroy();
    engine.RunFor(0.1);
    EXPECT_EQ(onBody.seen, "(gate)+floor-gone");
}

TEST_F(Bodies, BodiesTradeMomentumUnlessOneIsAGhost) {
    MakeFloor(1, 1, 200);
    for (const int layer : {0, Physics::kGhostLayer}) {
        // The layer also shifts the pair sideways, clear of the boxes left over from the first
        // round.
        RigidBody& runner = MakeBody({layer * 2, 0.5f, 0});
        RigidBody& target = MakeBody({layer * 2, 0.5f, 3});
        // Making one of the two a ghost is enough to let it pass through the other, but it must
        // still be carried by the floor.
        runner.Object().layer = layer;
        runner.SetVelocity({0, 0, 20});
        engine.RunFor(0.5);
        EXPECT_NEAR(target.Velocity().z, layer == 0 ? 8.7f : 0, 0.5f);
        EXPECT_NEAR(runner.Position().y, 0.5f, 0.05f);
    }
}

TEST_F(Bodies, UnsoundInputAndIncompleteBodiesDoNothing) {
    const LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A body without a collider stays where it is, not even falling, and a wheel without a body
    // never counts as grounded.
    RigidBody& bare = SceneObject::Create("bare").Add<RigidBody>();
    const WheelCollider& loneWheel = SceneObject::Create("wheel").Add<WheelCollider>();
    RigidBody& body = MakeBody({5, 0, 0});
    engine.RunFor(0.2);
    body.AddForce({nan, 0, 0});
    body.SetVelocity(Vec3(std::numeric_limits<float>::infinity()));
    body.Object().SetPosition({nan, 0, 0});
    engine.RunFor(0.2);
    EXPECT_EQ(bare.Object().Position(), kZero);
    EXPECT_FALSE(loneWheel.IsGrounded());
    EXPECT_EQ(body.Object().Position().x, 5);
    // Falling this far takes longer than the 0.2 s after the bad input, so the body must have kept
    // its earlier motion instead of stopping or starting over.
    EXPECT_LT(body.Object().Position().y, -0.5f);
    EXPECT_TRUE(log.Contains("force"));
}

}  // namespace
}  // namespace kv
