/*
 * Flies built-in models in the helicopter test mode and spins rotors in build mode. The flight
 * tests start with TestHelicopter, feed key or finger events while the engine runs, and read the
 * outcome from the craft's pose, the pilot's engine force or the touch controls. Poses are
 * recorded before a flight, because its end has to put each brick back. The rotor tests work
 * through PlayRotor, AddRotor and RemoveRotor, and expect TestHelicopter to refuse their models.
 */
#include "model/GameManager.h"
#include "model/InputLock.h"
#include "platform/gui/UiRect.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "support/BuildScene.h"
#include "support/Near.h"
#include "vehicles/HelicopterController.h"
#include "vehicles/Paddock.h"
#include "vehicles/Rotors.h"

namespace kv {
namespace {

class Flight : public Paddock {
protected:
    // UserModel appends the slot to the asset name, so slot 1 loads UPrefs/a1.
    static constexpr int kHelicopter = 1;
    static constexpr int kWindmill = 2;

    // Dereferences the component without a check, so call it only while the model carries a pilot.
    // The first test asserts that TestHelicopter succeeded before it gets here.
    static const HelicopterController& PilotOf(const PieceNetworkObject& model) {
        return *model.Object().Get<HelicopterController>();
    }
    /// Joins the rotor's socket to the brick's first stud.
    static void Mount(PieceObject& rotor, PieceObject& brick) {
        PieceObject::Join({rotor.Faces()[1].first(), brick.Faces()[0].first()}, NodeType::Plus_Minus);
    }
};

TEST_F(Flight, TheBuiltInHelicopterLiftsOffFliesForwardTurnsAndLands) {
    PieceNetworkObject& model = UserModel(kHelicopter);
    const SceneObject& craft = model.Object();
    const Poses before = PosesOf(model);
    ASSERT_EQ(isHelicopterLockChecked(model), RotorCheck::Flyable);
    ASSERT_TRUE(VehicleTest::TestHelicopter(model));
    EXPECT_TRUE(Near(craft.Forward(), kForward));
    const Vec3 pad = craft.Position();

    // The force climbs by about 5 a second, so 1.5 s give 7.5, and the rotor turns at 40 times
    // that, about 300. This is still too weak to leave the pad.
    Hold(KeyCode::Space, 1.5);
    EXPECT_NEAR(PilotOf(model).EngineForce(), 7.5f, 0.2f);
    EXPECT_NEAR(GetAllRotors(model)[0]->RotarSpeed(), PilotOf(model).EngineForce() * 40, 0.01f);
    EXPECT_TRUE(Near(craft.Position(), pad, 0.05f));
    Hold(KeyCode::Space, 3);
    EXPECT_FALSE(PilotOf(model).IsOnGround());
    EXPECT_GT(craft.Position().y, pad.y + 5);

    // Forward flight shows twice: in the ground covered along +z and in a nose that tips down,
    // which makes the y of Forward negative.
    Hold(KeyCode::W, 2);
    EXPECT_GT(craft.Position().z, pad.z + 5);
    EXPECT_LT(craft.Forward().y, -0.15f);
    Hold(KeyCode::Right, 2);
    EXPECT_GT(craft.Forward().x, 0.4f);

    Hold(KeyCode::B, 15);
    EXPECT_TRUE(PilotOf(model).IsOnGround());
    EXPECT_NEAR(craft.Position().y, pad.y, 0.1f);
    EXPECT_EQ(PilotOf(model).EngineForce(), 0);
    // The flight has moved and turned the craft. Leaving it must undo both, for the model and for
    // each of its bricks.
    VehicleTest::ReturnBuildMode();
    EXPECT_EQ(PosesOf(model), before);
}

TEST_F(Flight, AWallIsNoGroundAndAFallOffTheWorldEndsTheFlight) {
    // The floor still carries the craft but is tagged as a wall, so the craft comes to rest at y =
    // 0 without counting as landed.
    floor.Object().tag = Physics::kWallTag;
    PieceNetworkObject& model = UserModel(kHelicopter);
    const Poses before = PosesOf(model);
    VehicleTest::TestHelicopter(model);
    Hold(KeyCode::Space, 3);
    Hold(KeyCode::B, 8);
    EXPECT_NEAR(model.worldBounds().Min().y, 0, 0.1f);
    EXPECT_FALSE(PilotOf(model).IsOnGround());
    // With no floor left the craft falls, and within 3 s the flight must end by itself, without a
    // call to ReturnBuildMode.
    floor.SetEnabled(false);
    engine.RunFor(3);
    EXPECT_EQ(VehicleTest::Current(), nullptr);
    EXPECT_EQ(PosesOf(model), before);
}

TEST_F(Flight, TouchesAddUpAndThePadShapesItsDirection) {
    VehicleTest::TestHelicopter(UserModel(kHelicopter));
    const auto middleOf = [](const char* name) { return UiRect::Of(*Scene::Find(name)).ScreenRect().Center(); };
    const FlightControls& controls = LiveCanvas::Instance()->controls;
    // Each finger has its own id and none is lifted again. The Move events below use id 3, so the
    // jump and turn fingers stay where they are.
    Input::Push(FingerEvent{1, FingerEvent::Phase::Down, middleOf("jump")});
    Input::Push(FingerEvent{2, FingerEvent::Phase::Down, middleOf("turnL")});
    Input::Push(FingerEvent{3, FingerEvent::Phase::Down, middleOf("dpad")});
    // Each row holds the finger's angle, counted from the right, and the expected forward and
    // right values. The response is not linear: at 45 degrees both parts are 0.707 but read 0.914.
    // At 8 degrees the forward part of 0.139 reads 0, while at 10 degrees 0.174 already gives
    // 0.317.
    for (const auto& [degrees, forward, right] :
         {std::tuple(45.0f, 0.914f, 0.914f), {10, 0.317f, 1}, {8, 0, 1}, {-105, -0.999f, 0}}) {
        const Vec2 direction(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
        Input::Push(FingerEvent{3, FingerEvent::Phase::Move, middleOf("dpad") + direction * 40.0f});
        engine.RunFrames(4);
        EXPECT_NEAR(controls.WSKeyDown, forward, 0.002f) << degrees;
        EXPECT_NEAR(controls.ADKeyDown, right, 0.002f) << degrees;
    }
    EXPECT_TRUE(controls.jumping && controls.turnLeft && !controls.downing && !controls.turnRight);

    VehicleTest::ReturnBuildMode();
    // The left turn finger is still down here, so a turn carried over from the flight would show.
    // A driven model gets no direction pad either.
    VehicleTest::TestDrive(UserModel(0, {40, 0, 0}));
    engine.RunFrames(1);
    EXPECT_FALSE(controls.turnLeft);
    EXPECT_FALSE(Scene::Find("dpad")->IsActive());
}

TEST_F(Flight, ARotorOnItsSideOnlySpinsInPlaceAndStopsWhereItIs) {
    PieceNetworkObject& mill = UserModel(kWindmill);
    const SceneObject& sails = GetAllRotors(mill)[0]->Object();
    const Poses before = PosesOf(mill);
    EXPECT_EQ(isHelicopterLockChecked(mill), RotorCheck::SpinInPlace);
    EXPECT_FALSE(VehicleTest::TestHelicopter(mill));
    EXPECT_EQ(PosesOf(mill), before);

    live.PlayRotor(mill);
    engine.RunFrames(2);
    // Angle compares only the two end rotations, so the span is kept short: 10 degrees a frame
    // make 30, far below the half turn beyond which the result would shrink again.
    const auto turnOfThreeFrames = [&] {
        const Quat from = sails.Rotation();
        engine.RunFrames(3);
        return Angle(from, sails.Rotation());
    };
    EXPECT_NEAR(turnOfThreeFrames(), 30, 0.1f);
    EXPECT_EQ(mill.state, 1);
    // Dragging only pauses the rotor. It stays switched on, which is why the next PlayRotor call
    // turns it off and sets state to 0.
    mill.SetLayer(Layer::Dragged);
    EXPECT_NEAR(turnOfThreeFrames(), 0, 0.1f);
    mill.SetLayer(Layer::Brick);

    const Quat reached = sails.Rotation();
    live.PlayRotor(mill);
    engine.RunFrames(3);
    EXPECT_EQ(sails.Rotation(), reached);
    EXPECT_EQ(mill.state, 0);

    live.PlayRotor(mill);
    EXPECT_EQ(mill.state, 1);
    engine.RunFrames(1);
    EXPECT_LT(Angle(reached, sails.Rotation()), 10.5f);
    // The rotor is still spinning when its model goes, so the next frame runs the live mode
    // without it.
    mill.SelfDestroy();
    engine.RunFrames(1);
}

TEST_F(Flight, WhatIsJoinedToARotorTurnsWithItUnlessThatJamsIt) {
    const char* rotorType = "Rotors/Rotor4 11x0.8x11";
    PieceNetworkObject& model = Assemble({{kBrick, {0, 0.6f, 0}}, {rotorType, {0, 1.6f, 0}}, {kBrick, {3, 3, 0}}});
    PieceObject& base = *model.pieceList()[0];
    PieceObject& rotor = *model.pieceList()[1];
    PieceObject& flag = *model.pieceList()[2];
    Mount(rotor, base);
    PieceObject::Join({rotor.Faces()[1].first(), flag.Faces()[1].first()}, NodeType::Minus_Minus);
    live.AddRotor(model);
    engine.RunFrames(10);
    // The flag starts at x = 3. At the windmill's 10 degrees a frame, ten frames turn it by about
    // 100 degrees, and 3 * cos(100) is about -0.52.
    EXPECT_NEAR(flag.position().x, 0, 0.6f);
    EXPECT_FALSE(VehicleTest::TestHelicopter(model));
    live.RemoveRotor(model);
    EXPECT_EQ(flag.Object().Parent(), &model.Object());

    // The flag now holds on to the rotor and to the base at once, so the rotor could not turn
    // without breaking a joint.
    PieceObject::Join({flag.Faces()[1].NodeAt(1), base.Faces()[0].NodeAt(1)}, NodeType::Plus_Minus);
    live.AddRotor(model);
    EXPECT_FALSE(live.HasRotor(model));
    EXPECT_FALSE(VehicleTest::TestHelicopter(model));
}

TEST(RotorOnTheGround, TurnsInPlaceButNeverFlies) {
    BuildScene game;
    PieceObject& rotor = BuildScene::Spawn({16, BuildScene::kStudTips + 0.4f, 16}, "Rotors/Rotor4 11x0.8x11");
    ASSERT_TRUE(BuildScene::Connect(rotor));
    PieceNetworkObject& model = *rotor.parent();
    ASSERT_TRUE(model.isGroundLocked());
    const Vec3 place = rotor.position();
    const Quat turn = rotor.rotation();
    // Once connected, the ground tiles belong to the rotor's own model, so a spin that dragged
    // them along would show in their positions.
    const auto ground = [&] {
        std::vector<Vec3> tiles;
        for (const PieceObject* brick : model.pieceList()) {
            if (brick->isRoom()) tiles.push_back(brick->position());
        }
        return tiles;
    };
    const std::vector<Vec3> tiles = ground();
    // Two empty lists would be equal and the comparison after the spin would prove nothing.
    ASSERT_FALSE(tiles.empty());

    EXPECT_FALSE(VehicleTest::TestHelicopter(model));
    EXPECT_EQ(VehicleTest::Current(), nullptr);
    EXPECT_EQ(rotor.rotation(), turn);
    GameManager::Live()->PlayRotor(model);
    game.RunFor(1);
    EXPECT_TRUE(Near(rotor.position(), place));
    // A second may hold more than a full turn, so only some change of angle is asked for and not a
    // certain one.
    EXPECT_GT(Angle(turn, rotor.rotation()), 1);
    GameManager::Live()->PlayRotor(model);
    game.RunFor(1);
    EXPECT_FALSE(GameManager::Live()->HasRotor(model));
    EXPECT_TRUE(model.isGroundLocked());
    EXPECT_TRUE(Near(rotor.position(), place));
    EXPECT_EQ(ground(), tiles);
    EXPECT_FALSE(InputLock::IsLocked());
    EXPECT_EQ(InputManager::State(), InputManager::SceneType::LocalScene);
}

}  // namespace
}  // namespace kv
