/*
 * Drives the palette with a simulated pointer and checks what comes out of it: lists, bricks in
 * the scene, pictures and stored user models. The pointer tests open a scene through the fixture's
 * game, act on controls found by name, and let frames run before they look at the result. The user
 * model tests work on a slot's data and picture files directly, then read the slot back through a
 * newly built item. What CopyResource has done is tracked by a number in the preferences, so those
 * tests check files and number together.
 */
#include <gtest/gtest.h>

#include "editor/InputManager.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "model/LibraryBrick.h"
#include "model/PieceNetworkObject.h"
#include "model/SaveFolder.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/BuildScene.h"
#include "support/FullDisk.h"
#include "support/Hex.h"
#include "support/Pointer.h"
#include "support/Shown.h"
#include "ui/ScalerUI.h"
#include "ui/palette/TopCanvas.h"
#include "ui/palette/TopPanel.h"
#include "ui/palette/UserPrefabItems.h"

namespace kv {
namespace {

constexpr const char* kBrickCell = "Brick 4x1.45x2";
constexpr Vec2 kOverTheGround{560, 330};

// The expected depths fit the hit distance less 3, held between 3 and 25: a hit at 10 gives 7, one
// at 2 would give -1 and is raised to 3, one at 90 is cut to 25. No hit counts as far away.
TEST(SpawnPlace, ABrickAppearsJustBeforeWhatThePointerHitsAndFacesTheCamera) {
    for (const auto& [hit, along] : {std::pair<std::optional<float>, float>{{}, 25}, {2, 3}, {10, 7}, {90, 25}}) {
        EXPECT_EQ(TopPanel::GetDragHitPoint(Ray(), hit).z, along);
    }
    // The brick looks back at the camera, snapped to a quarter turn. Yaw 100 is answered by 280,
    // which snaps to 270. The other two are ties: 225 goes to 180 and 315 to 360, the even number
    // of quarter turns in both cases.
    for (const auto& [cameraYaw, yaw] : {std::pair{45.0f, 180.0f}, {135, 0}, {100, 270}}) {
        EXPECT_LT(Angle(SpawnPlace{.cameraYaw = cameraYaw}.Facing(), Euler(0, yaw, 0)), 0.1f) << cameraYaw;
    }
}

class Palette : public testing::Test {
protected:
    BuildScene game;
    // Built from the game, so it has to be declared after it.
    Pointer pointer{game};
};

TEST_F(Palette, APressIsAClickUpToThreeUnitsOfMovement) {
    ASSERT_TRUE(game.Open());
    // The longer movement goes first, because the click made by the shorter one opens the list and
    // the check for a closed list would then fail. The scale turns canvas units into pixels, so
    // the limit is the same at any density.
    for (const float units : {3.1f, 2.9f}) {
        const Vec2 cell = Pointer::On("Bricks");
        pointer.Drag(cell, cell + Vec2(units * ScalerUI::ScaleByDPI(), 0), 1);
        EXPECT_EQ(ShowsControl(kBrickCell), units < 3);
    }
}

TEST_F(Palette, EachListKeepsItsOwnScrollPosition) {
    ASSERT_TRUE(game.Open());
    pointer.MoveTo(Pointer::On("strip"));
    Input::Push(WheelEvent{{0, -3}});
    game.RunFrames(1);
    // Taken after the wheel has moved the strip. Coming back to this very point shows that the
    // visit to the colours did not reset the scroll, and the missing "Bricks" shows that the strip
    // had really moved.
    const Vec2 scrolled = Pointer::On("Joints");
    pointer.Tap("btnColor");
    EXPECT_TRUE(ShowsControl("Colour 0"));
    pointer.Tap("btnHome");
    EXPECT_EQ(Pointer::On("Joints"), scrolled);
    EXPECT_FALSE(ShowsControl("Bricks"));
}

TEST_F(Palette, OnlyABrickComesOutAndOnlyWhileInputIsFree) {
    ASSERT_TRUE(game.Open());
    pointer.Drag(Pointer::On("Bricks"), kOverTheGround);
    game.RunFor(1);
    pointer.Tap("Bricks");
    // Nothing here releases the lock by hand; the last drag of the test succeeds after the game
    // has run on for a while.
    InputManager::Lock(1);
    pointer.Drag(Pointer::On(kBrickCell), kOverTheGround);
    game.RunFor(1);
    pointer.Drag(Pointer::On("btnHome"), kOverTheGround);
    // One count covers three attempts: a category, a brick under the lock, and a button.
    EXPECT_EQ(BuildScene::Actions().UndoCount(), 0);

    game.RunFor(1);
    pointer.Drag(Pointer::On(kBrickCell), kOverTheGround);
    // Leaves the brick time to fall, since its resting height is checked next.
    game.RunFor(2);
    ASSERT_NE(GameManager::SelectedPiece(), nullptr);
    EXPECT_NEAR(GameManager::SelectedPiece()->position().y, BuildScene::kRestingBrick, 0.02f);
    EXPECT_EQ(BuildScene::Actions().UndoCount(), 1);
}

TEST_F(Palette, TheUpgradeSceneShowsTheInventoryAsItChanges) {
    // Two equal records share one cell, which shows their number. They are added before the scene
    // opens.
    for (int i = 0; i < 2; ++i) LibraryBrick::AddToLib(BuildScene::Record(BuildScene::kBrick, kZero));
    ASSERT_TRUE(game.OpenUpgrade());
    EXPECT_TRUE(ShowsText("2"));
    pointer.Tap("btnColor");
    EXPECT_TRUE(ShowsControl("Colour 0"));
    // The second tap on the same button leads back from the colours to the bricks, where the next
    // drag needs to find its cell.
    pointer.Tap("btnColor");

    for (const Vec2 place : {Vec2(300, 200), Vec2(900, 200)}) {
        pointer.Drag(Pointer::On(kBrickCell), place);
        game.RunFor(2);
    }
    // Each drag used up one of the two pieces, so the cell went with the last. Undo returns a
    // piece to the inventory, and the cell with it.
    EXPECT_TRUE(LibraryBrick::Pieces().empty());
    EXPECT_FALSE(ShowsControl(kBrickCell));
    pointer.Tap("btnUndo");
    EXPECT_TRUE(ShowsControl(kBrickCell));
}

TEST(PalettePictures, ShowTheWholeBrickAndLeaveNothingInTheScene) {
    // The pictures are rendered and then read back, which takes a display that draws.
    BuildScene game(Display::Offscreen, 654, 294);
    ASSERT_TRUE(game.Open());
    for (IGridItem* category : TopCanvas::Instance()->Data()) {
        const Sprite sprite = category->sprite();
        ASSERT_TRUE(sprite) << category->Name();
        const auto* drawn = dynamic_cast<const RenderTexture*>(sprite.Picture().get());
        // Categories with a picture that was not rendered have no pixels to check here.
        if (drawn == nullptr) continue;
        const Image picture = drawn->Read();
        float covered = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) covered += picture.Pixel(x, y).a;
            // An opaque pixel in the leftmost column would mean that the brick is cut off by the
            // edge of its picture.
            EXPECT_LT(picture.Pixel(0, y).a, 1) << category->Name();
        }
        // The summed alpha is compared with the area: a picture of 100 x 100 needs more than 1000
        // opaque pixels' worth.
        EXPECT_GT(covered / static_cast<float>(picture.Width() * picture.Height()), 0.1f) << category->Name();
        EXPECT_EQ(Scene::Find(sprite.Name()), nullptr);
    }
}

class UserModels : public Palette {
protected:
    static std::string PathOf(std::string_view file) { return SaveFolder::UserModelPath(file); }
    // Builds a new item for each call, so that a test sees what the files hold now. An empty
    // result stands for an empty slot.
    static std::optional<UserPrefab> Slot(int id) { return UserPrefabItemDetail(id, {}).userPrefab(); }
};

TEST_F(UserModels, TheBuiltInOnesAreCopiedOnceAndNeverOverThePlayersOwn) {
    const UserPrefab own{.id = 1, .piece = BuildScene::Record(BuildScene::kBrick, kZero)};
    Files::Write(PathOf("1.data"), ByteConvert::GetBytes(own));
    Files::Write(PathOf("1.png"), {});
    UserPrefabItems::CopyResource();
    EXPECT_TRUE(Slot(0) && Slot(2) && !Slot(3));
    EXPECT_EQ(Slot(1), own);

    Files::Remove(PathOf("0.data"));
    // The stored number is raised to 2 but never lowered, and in none of the three cases does the
    // removed slot 0 come back.
    for (const auto& [before, after] : {std::pair{2, 2}, {1, 2}, {7, 7}}) {
        Preferences::SetInt("UPrefs", before);
        UserPrefabItems::CopyResource();
        EXPECT_EQ(Preferences::GetInt("UPrefs"), after);
        EXPECT_FALSE(Slot(0));
    }
}

TEST_F(UserModels, TheBuiltInOnesThatCouldNotBeWrittenAreCopiedAtTheNextStart) {
    {
        // The disk is full until the end of this block; the second copy runs with room again.
        const FullDisk disk(0);
        UserPrefabItems::CopyResource();
    }
    EXPECT_FALSE(Slot(0) || Slot(1) || Slot(2));
    game.Restart();
    UserPrefabItems::CopyResource();
    EXPECT_TRUE(Slot(0) && Slot(1) && Slot(2));
    EXPECT_EQ(Preferences::GetInt("UPrefs"), 2);
}

TEST_F(UserModels, ADamagedOrHalfMissingSlotIsEmpty) {
    const LogCapture quiet;
    UserPrefabItems::CopyResource();
    UserPrefab model = Slot(0).value();
    Bytes cut = ByteConvert::GetBytes(model);
    cut.pop_back();
    Files::Write(PathOf("0.data"), cut);
    EXPECT_FALSE(Slot(0));
    // The two nearest indices outside the valid range: with 4 pieces, 0 to 3 are valid and -1 and
    // 4 are not.
    for (const int selected : {-1, static_cast<int>(model.network.pieces.size())}) {
        model.selected = selected;
        Files::Write(PathOf("0.data"), ByteConvert::GetBytes(model));
        EXPECT_FALSE(Slot(0)) << selected;
    }
    Files::Remove(PathOf("1.png"));
    EXPECT_FALSE(Slot(1));

    // A brick turned by a rotation that is far from unit length; a save of the scene it went into did not load.
    Files::Write(PathOf("3.data"), Hex("0300 00000000 06000000 427269636b73 0e000000 427269636b203478312e34357832"
                                       "0000b040 6666863f 0000b040 00000000 000000f5 80e2e245 3c8aa03f"
                                       "01000000 00000000 0000 00 00 00000000 00000000"));
    // With a picture present, the data alone can be the reason that the slot is empty.
    Files::Write(PathOf("3.png"), {});
    EXPECT_FALSE(Slot(3));
    // The same, in a brick whose type reads as a ground tile: a slot's bricks come out as bricks all the same.
    Files::Write(PathOf("4.data"), Hex("0300 00000000 06000000 427269636b73 0e000000 427269636b203478312e34357832"
                                       "0000b040 6666863f 00000000 00000600 00004272 69636b73 0e000000 42726963"
                                       "6b203478 312e3435 00b04000 00000000 00000000 00000000 00803f01 00000000"
                                       "00000000 00000000 00000000 000000"));
    Files::Write(PathOf("4.png"), {});
    EXPECT_FALSE(Slot(4));
    model = Slot(2).value();
    model.network.pieces.back().rot = Quat(0, 0, 0, 0);
    Files::Write(PathOf("2.data"), ByteConvert::GetBytes(model));
    EXPECT_FALSE(Slot(2));
}

TEST_F(UserModels, AModelComesBackWholeWithTheStoredBrickAtThePointer) {
    ASSERT_TRUE(game.Open());
    BuildScene::Spawn({10.5f, 5, 10.5f});
    // The height is 5 plus the 1.45 of a brick, so this one sits on top of the first, shifted by
    // one unit along x.
    PieceObject& upper = BuildScene::Spawn({11.5f, 6.45f, 10.5f}, "Bricks/Brick 2x1.45x2");
    ASSERT_TRUE(BuildScene::Connect(upper));
    const Vec3 cameraBefore = Scene::Find("BuildCamera")->Position();
    ASSERT_TRUE(UserPrefabItemDetail(5, {}).Save(upper));
    EXPECT_EQ(Scene::Find("BuildCamera")->Position(), cameraBefore);
    EXPECT_TRUE(upper.isLayerDefault());

    const Vec3 point{20, 9, 20};
    // The piece returned is the copy of the one that was saved, not the whole model. It lands on
    // the point, and the other brick comes along under the same parent.
    const PieceObject* copy = UserPrefabItemDetail(5, {}).TakeOut({point});
    ASSERT_TRUE(copy && copy->parent());
    EXPECT_EQ(copy->name(), upper.name());
    EXPECT_EQ(copy->parent()->pieceList().size(), 2);
    EXPECT_LT(Distance(copy->position(), point), 0.001f);
}

TEST_F(UserModels, AFailedWriteLeavesTheSlotAsItWas) {
    ASSERT_TRUE(game.Open());
    const LogCapture quiet;
    // An ordinary file now has this name, and nothing can be written below a path that is a file.
    Files::Write(SaveFolder::Root() + "/UPrefs", {});
    UserPrefabItemDetail slot(0, {});
    EXPECT_FALSE(slot.Save(BuildScene::Spawn({10.5f, 5, 10.5f})));
    // Asks the same object that failed to save, so a model kept in its memory would show up as
    // well as one on disk.
    EXPECT_FALSE(slot.userPrefab());
}

}  // namespace
}  // namespace kv
