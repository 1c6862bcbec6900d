/*
 * Drags bricks with a simulated pointer and checks where they come to rest, what they connect to
 * and what undo leaves behind. Most tests place bricks, carry one to a point seen from a chosen
 * view, drop it and look at its position or layer. The long random tests gather their misses as
 * text and compare once at the end, so that a failure lists every bad drop. Place closes the
 * spawn's undo step first, which keeps the drag's own step apart from it.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/FloatingPanel2D.h"
#include "editor/drag/Settling.h"
#include "model/GameManager.h"
#include "model/InputLock.h"
#include "model/PieceNetworkObject.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "support/Editing.h"
#include "support/Near.h"

namespace kv {
namespace {

class DragTest : public testing::Test, protected Editing {
protected:
    /// A brick that has stood there for a while: its spawn is closed.
    static PieceObject& Place(Vec3 position, std::string_view type = kBrick, Quat rotation = kNoRotation) {
        PieceObject& brick = Spawn(position, type, rotation);
        Actions().History().Flush();
        return brick;
    }

    static std::string Describe(int drop, const PieceObject& brick) {
        const Vec3 at = brick.position();
        return fmt::format("drop {}: {} at {} {} {}\n", drop, brick.name(), at.x, at.y, at.z);
    }

    static bool IsOnLattice(const PieceObject& brick) {
        // Cells are centred on whole numbers, so the edges of an aligned brick lie on halves. A
        // brick 2 wide at x 15.5 begins at 14.5, which the added half turns into 15. Height plays
        // no part here.
        const Vec3 corner = brick.boundsAABB().Min() + 0.5f;
        return std::abs(corner.x - std::round(corner.x)) < 0.01f && std::abs(corner.z - std::round(corner.z)) < 0.01f;
    }
};

TEST_F(DragTest, SeededDropsLandOnTheAimedStudAndConnect) {
    constexpr std::array kTypes{"Bricks/Brick 4x1.45x2",  "Bricks/Brick 2x1.45x2", "Bricks/Brick 1x1.45x1",
                                "Bricks/Brick 4x1.45x1",  "Bricks/Brick 6x1.45x2", "Plates/Plate 4x0.65x2",
                                "Plates/Plate 6x0.65x4",  "Tiles/Tile 2x0.4x2",    "Slopes/Slope 2x1.45x2",
                                "Bricks/BrickRo 2x1.45x2"};
    constexpr int kDrops = 200;
    PieceObject& base = Place({15.5f, kRestingBrick, 15.5f}, "Bricks/Brick 4x1.45x4");
    ASSERT_TRUE(Connect(base));

    // The fixed seed gives the same drops in each run, so a drop number in the failure text can be
    // found again.
    RandomStream random(7);
    std::string misses;
    for (int drop = 0; drop < kDrops; ++drop) {
        // Even drops aim at the base, odd ones at the bare ground. The base is 4 wide around 15.5,
        // so its studs stand at 14 to 17, and the ground drops keep to lower x, clear of it.
        const bool onBrick = drop % 2 == 0;
        const Vec3 stud = onBrick ? Vec3(random.Range(14, 18), TopOf(base).y, random.Range(14, 18))
                                  : Vec3(random.Range(6, 9), kStudTips, random.Range(8, 24));
        ViewFrom(random.Range(0.0f, 360.0f), random.Range(40.0f, 75.0f), random.Range(26.0f, 40.0f), stud);
        const Quat turn = Euler(0, 90.0f * random.Range(0, 4), 0);
        const Vec3 start = stud + Euler(0, random.Range(0.0f, 360.0f), 0) * kForward * 3.0f + kUp * 4.0f;
        // Halving the drop number first gives each type both targets: drops 0 and 1 share the
        // first type, 2 and 3 the second. With the plain number, a type would always meet the same
        // target, as ten types and two targets repeat in step.
        PieceObject& brick = Spawn(start, kTypes[drop / 2 % kTypes.size()], turn);

        // Studs are 1 apart, so an aim up to 0.4 off the centre still has the intended stud as its
        // nearest.
        Carry(brick, stud + Euler(0, random.Range(0.0f, 360.0f), 0) * kForward * random.Range(0.0f, 0.4f));
        Drop();
        // The closest point of a box to a point inside it is that point itself, so a distance near
        // 0 means that the brick reaches the aimed stud.
        const bool covers = Distance(brick.boundsAABB().ClosestPoint(stud), stud) < 0.02f;
        FloatingPanel2D::ConnectActionManual();
        if (!covers || !IsOnLattice(brick) || !brick.isGroundLocked()) misses += Describe(drop, brick);
        while (brick.Object().IsActive()) Actions().Undo();
    }
    EXPECT_EQ(misses, "");
}

TEST_F(DragTest, AHeapOfDropsBetweenOtherBricksStillConnects) {
    constexpr std::array kTypes{"Bricks/Brick 4x1.45x2", "Bricks/Brick 2x1.45x2", "Bricks/Brick 4x1.45x1",
                                "Plates/Plate 4x0.65x2", "Bricks/Brick 2x1.45x1"};
    constexpr int kDrops = 100;
    RandomStream random(11);
    std::string misses;
    for (int drop = 0; drop < kDrops; ++drop) {
        ViewFrom(random.Range(0.0f, 360.0f), random.Range(40.0f, 70.0f), 34);
        const Vec3 aim{random.Range(10.0f, 21.0f), kStudTips, random.Range(10.0f, 21.0f)};
        const Quat turn = Euler(0, 90.0f * random.Range(0, 4), 0);
        PieceObject& brick = Spawn({15.5f, 11, 15.5f}, kTypes[drop % kTypes.size()], turn);
        Carry(brick, aim);
        Drop();
        FloatingPanel2D::ConnectActionManual();
        // A brick that connects stays and crowds the later drops. A miss is undone, so that it
        // does not get in their way.
        if (IsOnLattice(brick) && brick.isGroundLocked()) continue;
        misses += Describe(drop, brick);
        Actions().Undo();
    }
    // Describe ends each miss with one line break, so counting those counts the misses. Of 100
    // drops, 2 may fail.
    EXPECT_LE(std::ranges::count(misses, '\n'), kDrops / 50) << misses;
}

TEST_F(DragTest, APlateSlidesOutOverTheGapBesideAWall) {
    const PieceObject& wall = Place({15.5f, kStudTips + 1.8f, 15}, "Bricks/Wall 4x3.85x1");
    const PieceObject& roof = Place({22.5f, kStudTips + 0.2f, 15.5f}, "Plates/Plate 4x0.65x4");
    Carry(roof, TopOf(wall));
    mouse.MoveTo(OnScreen(TopOf(wall) + Vec3(0, 0.2f, 1.5f)), 10);
    Drop();
    // Centred on z 16.5, the plate reaches from 14.5 to 18.5. It hangs out over the gap, yet still
    // covers the wall's single row of studs between 14.5 and 15.5.
    EXPECT_TRUE(Near(roof.position(), {15.5f, TopOf(wall).y + 0.2f, 16.5f}, 0.01f));
}

// On its way from the palette it slides over the ground from stud to stud; where the pointer climbs onto a brick, so
// does it, rather than jumping up from where the ray meets the ground behind that brick.
TEST_F(DragTest, ABrickCarriedOverTheGroundLandsOnTheBrickUnderThePointer) {
    const PieceObject& base = Place({15.5f, kRestingBrick, 15.5f}, "Bricks/Brick 2x1.45x2");
    mouse.Tap("Bricks");
    // The base stays for all the views, and each round takes back only the brick it brought, so
    // the next one finds the base's top free.
    for (const float yaw : {0.0f, 30.0f, 60.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f, 315.0f}) {
        ViewFrom(yaw, 55, 30, TopOf(base));
        mouse.Press(Pointer::On("Brick 2x1.45x2"));
        const Vec3 away = Euler(0, yaw, 0) * kForward;
        mouse.MoveTo(OnScreen(Vec3(15.5f, kStudTips, 15.5f) + away * 6.0f), 6);
        mouse.MoveTo(OnScreen(Vec3(15.5f, kStudTips, 15.5f) + away * 2.5f), 3);
        mouse.MoveTo(OnScreen(TopOf(base)));
        Drop();
        const PieceObject& brick = *GameManager::SelectedPiece();
        EXPECT_TRUE(Near(brick.position(), {15.5f, TopOf(base).y + 0.6f, 15.5f}, 0.01f))
            << yaw << ": " << Describe(0, brick);
        Actions().Undo();
    }
}

TEST_F(DragTest, AStackMovesAsOneStaysOnTheLatticeAndIsOneStepToUndo) {
    PieceObject& lower = Place({10.5f, kRestingBrick, 15.5f});
    PieceObject& upper = Place({9.5f, kRestingBrick + 1.45f, 15.5f}, "Bricks/Brick 2x1.45x2");
    const int steps = Actions().UndoCount();

    // The upper brick covers the lower one's top from x 8.5 to 10.5. The pointer grabs at 12,
    // where the lower brick is still bare.
    mouse.Press(OnScreen(TopOf(lower) + kRight * 1.5f));
    mouse.MoveTo(OnScreen({19.3f, 1, 12.6f}), 15);
    Drop();
    EXPECT_GT(lower.position().x, 15);
    EXPECT_TRUE(IsOnLattice(lower));
    EXPECT_NEAR(lower.position().y, kRestingBrick, 0.02f);
    // The upper brick began 1 to the left and 1.45 above, and must keep that offset exactly while
    // the pair moves.
    EXPECT_TRUE(Near(upper.position() - lower.position(), {-1, 1.45f, 0}, 0.001f));

    while (Actions().UndoCount() > steps) Command(KeyCode::Z);
    EXPECT_TRUE(Near(upper.position(), {9.5f, kRestingBrick + 1.45f, 15.5f}));
}

TEST_F(DragTest, AModelDropsOntoStudsAndConnects) {
    Place({10.5f, 5, 15.5f});
    PieceObject& top = Place({10.5f, 6.45f, 15.5f}, "Bricks/Brick 2x1.45x2");
    ASSERT_TRUE(Connect(top));

    Carry(top, {18.2f, kStudTips, 13.9f});
    Drop();
    EXPECT_TRUE(IsOnLattice(top));
    // The pointer holds the upper brick, but it is the lowest point of the whole model that has to
    // rest on the studs.
    EXPECT_NEAR(top.worldBoundsGroup().Min().y, kStudTips, 0.02f);
    Type(KeyCode::C);
    EXPECT_TRUE(top.isGroundLocked());
}

TEST_F(DragTest, ADropWithNothingBelowPutsBackPositionAndRotation) {
    const Quat upsideDown = Euler(180, 0, 0);
    PieceObject& brick = Place({10.5f, 3, 15.5f}, kBrick, upsideDown);
    Carry(brick, {18, kStudTips, 14});
    EXPECT_TRUE(Near(brick.Object().Up(), kUp)) << "its sockets turn to the studs";

    // The ground goes only after the carry, so the brick has already been moved and turned when
    // the drop finds nothing below. The loop runs over a copy of the roots, so it does not depend
    // on the scene's list staying as it is.
    for (SceneObject* tile : std::vector(Scene::Roots())) {
        if (tile->layer == Layer::Terrain) tile->SetActive(false);
    }
    Drop();
    EXPECT_TRUE(Near(brick.position(), {10.5f, 3, 15.5f}));
    EXPECT_TRUE(Near(brick.rotation(), upsideDown));
    EXPECT_EQ(brick.layer(), Layer::Brick);
    // The one step left is the spawn: a drop that is put back must not add its own.
    EXPECT_EQ(Actions().UndoCount(), 1);
}

TEST_F(DragTest, ADroppedBrickFallsFasterFromTheFourthFrameOnAndHoldsTheKeysMeanwhile) {
    PieceObject& brick = Place({10.5f, kRestingBrick + 8, 15.5f});
    const DragData drag(brick, {&brick}, kZero);
    drag.SetLayer(Layer::Dragged);
    std::vector<float> falls;
    float height = brick.position().y;
    const auto noteFall = [&] {
        // Rounding to tenths removes the float error of subtracting heights, so the list can be
        // compared exactly.
        falls.push_back(std::round((height - brick.position().y) * 10) / 10);
        height = brick.position().y;
        EXPECT_TRUE(InputLock::IsLocked());
    };
    // The frame of the drop takes its steps at once.
    brick.StartRoutine(CheckGrounded(drag));
    // The first note is taken before any frame runs and so records the steps of the drop itself.
    // The eight falls add up to 5.4, less than the 8 the brick starts above its rest, so it never
    // lands during the count.
    for (noteFall(); falls.size() < 8; noteFall()) RunFrames(1);
    EXPECT_EQ(falls, (std::vector<float>{0.4f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 1.0f, 1.2f}));
}

TEST_F(DragTest, ABrickFixedToTheGroundIsSelectedButStays) {
    PieceObject& brick = Place({10.5f, kRestingBrick, 15.5f});
    ASSERT_TRUE(Connect(brick));
    const Vec3 before = brick.position();
    // Clearing the selection first makes sure that the later check sees a selection made by the
    // drag.
    mouse.Tap(OnScreen({20, kStudTips, 12}));
    EXPECT_EQ(GameManager::SelectedPiece(), nullptr);

    Carry(brick, {18, kStudTips, 14});
    Drop();
    EXPECT_EQ(GameManager::SelectedPiece(), &brick);
    EXPECT_EQ(brick.position(), before);
}

TEST_F(DragTest, ABrickThatVanishesInMidAirEndsTheDrag) {
    PieceObject& lower = Place({10.5f, kRestingBrick, 15.5f});
    PieceObject& upper = Place({9.5f, kRestingBrick + 1.45f, 15.5f}, "Bricks/Brick 2x1.45x2");
    mouse.Press(OnScreen(TopOf(lower) + kRight * 1.5f));
    mouse.MoveTo(OnScreen({15, 1, 12}), 5);
    // The upper brick is carried along without being held by the pointer. The drag must outlive
    // its loss for the moves that follow, and still give the lower brick its normal layer back.
    upper.Destroy_Complete();
    mouse.MoveTo(OnScreen({19, 1, 12}), 5);
    Drop();
    EXPECT_EQ(lower.layer(), Layer::Brick);
}

}  // namespace
}  // namespace kv
