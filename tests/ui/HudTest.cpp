/*
 * Drives the build scene's HUD, its pie menu, tool strip, panels and camera buttons, through
 * simulated taps. The fixture opens a fresh build scene for each test; a test then spawns bricks
 * or opens another scene, taps controls by name, and compares the UI state with what is visible.
 * The menu's captions are read through a helper that closes the menu again, so a test has to
 * reopen it before tapping an entry. Waits between steps give the tools time to follow the
 * selection and keep separate taps from counting as one double tap.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "editor/LastPanel2D.h"
#include "history/ActionManager.h"
#include "history/SaveLoadGame.h"
#include "model/GameManager.h"
#include "model/LibraryBrick.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "support/BuildScene.h"
#include "support/Pointer.h"
#include "support/Shown.h"
#include "ui/hud/PieMenuSpawner.h"
#include "ui/hud/UIManager.h"
#include "ui/palette/UserPrefabItems.h"

namespace kv {
namespace {

class Hud : public testing::Test {
protected:
    // A failed assertion here makes the test framework skip the test body, which relies on an open
    // scene.
    void SetUp() override { ASSERT_TRUE(game.Open()); }

    // Asked for anew on every call, since some tests open another scene and with it another UI.
    static UIManager& UI() { return *GameManager::UI(); }
    static IPieMenu& Menu() { return *UI().PieMenu(); }
    // The new brick ends up selected, and each spawn adds one step to the undo history. Tests
    // below count on both.
    static PieceObject& SpawnBrick(float x = 15.5f) { return BuildScene::Spawn({x, BuildScene::kRestingBrick, 15.5f}); }

    /// The open menu's buttons, in the order of ButtonName.
    static std::vector<Gui::VisibleControl> Entries() {
        std::vector<Gui::VisibleControl> controls = Gui::VisibleControls();
        // The menu is reported as a control of its own, and only its entries are wanted.
        std::erase_if(controls, [](const auto& control) { return control.name == "PieMenu"; });
        return controls;
    }

    /// The captions that the menu offers now.
    static std::string Offered() {
        // Showing a menu that is already open would close it. A replay that has ended has opened
        // it by itself, so the state is checked first.
        if (UI().State() != UIState::PieMenu) Menu().ShowAtCenter();
        std::string captions;
        for (const Gui::VisibleControl& entry : Entries()) captions += entry.caption + ',';
        Menu().Close();
        return captions;
    }

    BuildScene game;
    Pointer pointer{game};
};

TEST_F(Hud, APanelGivesBackTheStateThatItFound) {
    // Touch is off before the panel opens and must still be off after it closes: the strip comes
    // back, but the dpad waits for TouchOn.
    UI().TouchOff();
    UI().LastPanel()->Show(UIState::FloatingPanel);
    EXPECT_FALSE(ShowsControl("strip"));
    // The menu must not open over a panel, so the state keeps just the panel's two flags.
    Menu().ShowAtCenter();
    EXPECT_EQ(UI().State(), UIState::FloatingPanel | UIState::LastPanel);

    UI().LastPanel()->Close();
    EXPECT_TRUE(ShowsControl("strip"));
    EXPECT_FALSE(ShowsControl("dpad"));
    UI().TouchOn();
    EXPECT_EQ(UI().State(), UIState::IdleLocal);
}

TEST_F(Hud, TheMenuAndTheToolsFollowTheSelection) {
    EXPECT_EQ(Offered(), "Save,Quit,Photo,");
    PieceObject& brick = SpawnBrick();
    EXPECT_EQ(Offered(), "Rotate,Connect,Delete,Duplicate,Save,");
    // The tools appear a moment after the selection changes.
    game.RunFor(0.5);
    EXPECT_TRUE(ShowsControl("btnCopy"));

    pointer.Tap("btnConn");
    ASSERT_TRUE(brick.isGroundLocked());
    EXPECT_EQ(Offered(), "Disconnect,Save,Quit,Detach,");
    EXPECT_FALSE(ShowsControl("btnCopy"));
    // A brick locked to the ground cannot be deleted, even when the command is called directly and
    // not through the menu.
    UI().DoDelete();
    EXPECT_TRUE(brick.Object().IsActive());

    game.RunFor(1);
    pointer.Tap("btnConn");
    EXPECT_FALSE(brick.isGroundLocked());
}

TEST_F(Hud, TheToolsFollowEveryEditOfTheSelectedBrick) {
    const PieceObject& brick = SpawnBrick();
    game.RunFor(0.5);
    ASSERT_TRUE(ShowsControl("btnCopy"));
    ActionManager& actions = *ActionManager::Instance();
    // Connect, undo and redo leave the brick locked, free and locked again. The check after the
    // loop makes sure that the edits took effect, as the comparison inside would also hold if
    // nothing had changed.
    for (const auto& edit : std::initializer_list<std::function<void()>>{
             [&] { pointer.Tap("btnConn"); }, [&] { actions.Undo(); }, [&] { actions.Redo(); }}) {
        game.RunFor(1);
        edit();
        game.RunFrames(1);
        EXPECT_EQ(ShowsControl("btnCopy"), !brick.isGroundLocked());
    }
    EXPECT_TRUE(brick.isGroundLocked());
}

TEST_F(Hud, AMenuInACornerIsShiftedOntoTheScreenAndNoFurther) {
    SpawnBrick();
    for (const Vec2 corner : {Vec2(0, 0), Screen::Size()}) {
        Menu().Show(corner, false);
        // Collects, for each axis, the smallest distance between an entry's edge and the corner.
        // Close to zero on both axes means that the menu was moved just far enough to touch the
        // screen's edges.
        Vec2 gap(INFINITY);
        for (const Gui::VisibleControl& entry : Entries()) {
            // Divided by the scale factor to get back to canvas units: the entries must be
            // shifted, not shrunk.
            EXPECT_NEAR(entry.rect.width / UI().ScaleFactor(), 110, 0.01f) << entry.name;
            gap = glm::min(gap, glm::min(glm::abs(entry.rect.Min() - corner), glm::abs(entry.rect.Max() - corner)));
        }
        EXPECT_LT(Length(gap), 0.01f);
        // Showing an open menu a second time closes it, which also clears the way for the next
        // corner.
        Menu().Show(corner, false);
        EXPECT_EQ(UI().State(), UIState::IdleLocal);
    }
}

TEST_F(Hud, NoTwoMenuEntriesOverlap) {
    const Vec2 size = Scene::Find("Rotate")->Get<UiRect>()->Size();
    for (int count = 2; count <= 6; ++count) {
        for (int i = 0; i < count; ++i) {
            // The index i + 1 runs up to count, so the ring is also checked where it closes. Two
            // entries are clear of each other as soon as they are a full size apart on one axis.
            const Vec2 apart = glm::abs(PieMenuSpawner::OffsetOf(i, count) - PieMenuSpawner::OffsetOf(i + 1, count));
            EXPECT_TRUE(apart.x > size.x || apart.y > size.y) << i << " of " << count;
        }
    }
}

TEST_F(Hud, ATapBesideTheEntriesClosesTheMenuAndLocksInput) {
    SpawnBrick();
    Menu().ShowAtCenter();
    pointer.Tap({20, 20});
    EXPECT_EQ(UI().State(), UIState::IdleLocal);
    // The lock keeps the tap that closed the menu from acting on the scene too. The one undo step
    // is the spawned brick.
    EXPECT_TRUE(InputManager::IsLocked());
    EXPECT_EQ(BuildScene::Actions().UndoCount(), 1);
}

TEST_F(Hud, ADoubleTapCountsTwiceOnUndoAndOnceOnCopy) {
    for (const float x : {5.5f, 10.5f, 15.5f}) SpawnBrick(x);
    game.RunFor(0.5);
    // Three spawned bricks make three steps. The double tap on copy adds one and gives 4, and the
    // one on undo takes two and leaves 2.
    for (const auto& [button, steps] : {std::pair{"btnCopy", 4}, {"btnUndo", 2}}) {
        // Found once, so that both taps land on the same spot even if the first changes the tools.
        const Vec2 place = Pointer::On(button);
        pointer.Tap(place);
        game.RunFor(0.15);
        pointer.Tap(place);
        game.RunFor(1);
        EXPECT_EQ(BuildScene::Actions().UndoCount(), steps) << button;
    }
}

TEST_F(Hud, ACameraButtonThatIsHiddenUnderTheFingerStopsTheCamera) {
    const SceneObject& camera = *Scene::Find("BuildCamera");
    const Vec3 start = camera.Position();
    pointer.Press(Pointer::On("btnTurnLeft"));
    game.RunFor(0.3);
    // The menu hides the button while the finger is still down, so no release reaches it. The
    // second that follows lets the camera come to rest before its position is taken.
    Menu().ShowAtCenter();
    game.RunFor(1);
    const Vec3 stopped = camera.Position();
    game.RunFor(1);
    // Without this, a camera that had not moved at all would pass the next check.
    EXPECT_GT(Distance(start, stopped), 1);
    EXPECT_LT(Distance(camera.Position(), stopped), 0.01f);
}

TEST_F(Hud, QuittingAsksAboutUnsavedChangesOnlyWhileEditing) {
    SaveLoadGame::SetDirty();
    UI().QuitToMainMenu();
    game.RunFrames(2);
    pointer.Tap("Save");
    EXPECT_EQ(InputManager::State(), InputManager::SceneType::StartScene);
    EXPECT_EQ(UI().State(), UIState::Default);

    // A test drive is not editing, so quitting must reach the start menu without a question, and
    // no button is tapped here.
    UI().ShowTestDrive(InputManager::SceneType::TestDrive);
    UI().QuitToMainMenu();
    game.RunFor(1);
    EXPECT_EQ(Scene::Name(), "StartMenu");
}

TEST_F(Hud, APhotoThatNoProgramOpensSaysSo) {
    constexpr const char* kNotOpened = "The photo could not be opened.";
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    const TempFolder programs;
    // Only the opener written into this folder can be found now. The scripts therefore use shell
    // built-ins or full paths, such as /bin/sleep.
    setenv("PATH", programs.Path().c_str(), 1);
    Services().urlOpener = std::make_unique<DesktopUrlOpener>();
    const std::string opener = programs.Path() + "/xdg-open";
    // The desktop's opener, or none at all. One that is still running has handed the photo to a program that shows it.
    const struct {
        const char* script;
        bool opens;
    } cases[] = {{nullptr, false}, {"exit 3", false}, {R"(test -f "${1#file://}")", true}, {"exec /bin/sleep 2", true}};
    for (const auto& [script, opens] : cases) {
        // Clears the script of the round before, and does nothing where there is none.
        std::filesystem::remove(opener);
        if (script != nullptr) {
            // The stream is a temporary, closed at the end of the statement, so the script is
            // complete before it is run.
            std::ofstream(opener) << "#!/bin/sh\n" << script << "\n";
            std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        }
        pointer.Tap("btnMore");
        pointer.Tap("Photo");
        game.RunFrames(2);
        pointer.Tap("Open");
        EXPECT_EQ(ShowsText(kNotOpened), !opens) << (script ? script : "none");
        // Takes the message away, which would otherwise stay in front of the next round's taps.
        if (!opens) pointer.Tap("btnDismiss");
    }
    setenv("PATH", path.c_str(), 1);
}

TEST_F(Hud, AReplayIsSteeredFromTheMenu) {
    for (const float x : {5.5f, 10.5f, 15.5f}) SpawnBrick(x);
    ASSERT_TRUE(BuildScene::Save(0));
    ASSERT_TRUE(game.OpenReplay(0));
    pointer.Tap("Play");
    EXPECT_EQ(UI().State(), UIState::IdleReplay);
    EXPECT_EQ(Offered(), "Quit,Hide HUD,Pause,Faster,Slower,");

    Menu().ShowAtCenter();
    pointer.Tap("Pause");
    Menu().ShowAtCenter();
    pointer.Tap("Hide HUD");
    // With the HUD hidden nothing is left on screen, yet the menu can still be opened to bring it
    // back.
    EXPECT_TRUE(Gui::VisibleControls().empty());
    EXPECT_EQ(Offered(), "Quit,Show HUD,Resume,Faster,Slower,");

    Menu().ShowAtCenter();
    pointer.Tap("Resume");
    // Long enough for the replay to reach its end, where the menu opens by itself with only the
    // entries that still make sense.
    game.RunFor(20);
    EXPECT_EQ(UI().State(), UIState::PieMenu);
    EXPECT_EQ(Offered(), "Quit,Rewind,");
}

TEST_F(Hud, AModelWithRotorsIsOfferedWhatItCanDo) {
    UserPrefabItems::CopyResource();
    const auto takeOut = [this](int slot, Vec3 point) {
        // The wait lets the model taken out become the selection that the menu follows.
        UserPrefabItemDetail(slot, {}).TakeOut({point});
        game.RunFor(0.5);
    };
    takeOut(2, {8, 20, 8});
    Menu().ShowAtCenter();
    pointer.Tap("Start Rotor");
    // The caption names the next action, so a running rotor offers to stop. The play button
    // switches the same rotor back.
    EXPECT_NE(Offered().find("Stop Rotor"), std::string::npos);
    pointer.Tap("btnPlay");
    EXPECT_NE(Offered().find("Start Rotor"), std::string::npos);

    takeOut(1, {22, 6, 20});
    Menu().ShowAtCenter();
    pointer.Tap("Helicopter");
    EXPECT_EQ(UI().State(), UIState::LiveCanvas);
    Menu().ShowAtCenter();
    pointer.Tap("Build Mode");
    EXPECT_EQ(UI().State(), UIState::IdleLocal);
}

TEST_F(Hud, LeavingTheUpgradeSceneKeepsOrDropsItsChanges) {
    LibraryBrick::AddToLib(BuildScene::Record(BuildScene::kBrick, kZero));
    // One brick is on disk before the upgrade starts, so leaving by Quit has something to return
    // to: 1 brick, against 2 after Save.
    ASSERT_TRUE(LibraryBrick::SaveToDisk());
    for (const auto& [entry, owned] : {std::pair{"Quit", 1}, {"Save", 2}}) {
        ASSERT_TRUE(game.OpenUpgrade());
        LibraryBrick::AddToLib(BuildScene::Record(BuildScene::kBrick, kZero));
        EXPECT_EQ(Offered(), "Save,Quit,");
        Menu().ShowAtCenter();
        pointer.Tap(entry);
        pointer.Tap("Yes");
        EXPECT_EQ(LibraryBrick::Pieces().size(), owned) << entry;
        game.RunFor(1);
        EXPECT_EQ(Scene::Name(), "RaceMenu");
        // The hub's gift to a first visitor is no part of this.
        while (std::ssize(LibraryBrick::Pieces()) > 1) LibraryBrick::Remove(Piece(LibraryBrick::Pieces().back()));
    }
}

TEST_F(Hud, NothingOverlapsOrIsClippedOnTheSmallestCanvas) {
    SpawnBrick();
    SpawnBrick(5.5f);
    SpawnBrick(10.5f);
    // Leaves a step to redo beside the steps to undo, so that the tools for both have something to
    // do.
    BuildScene::Actions().Undo();
    // Switched on by hand, as the model here has no rotor to bring it up, and its place has to be
    // checked as well.
    Scene::Find("btnPlay")->SetActive(true);
    Screen::SetSize(654, 294);
    game.RunFrames(2);
    EXPECT_EQ(Gui::ClippedTexts(), std::vector<std::string>());

    std::vector<Gui::VisibleControl> controls = Gui::VisibleControls();
    // The strip lies behind its buttons and would overlap them by design. The stats are not among
    // the visible controls and are added by their rectangle.
    std::erase_if(controls, [](const auto& control) { return control.name == "strip"; });
    controls.push_back({"stats", "", Gui::FindControl("stats").value()});
    for (const Gui::VisibleControl& a : controls) {
        EXPECT_GE(a.rect.width, 35.9f) << a.name;
        for (const Gui::VisibleControl& b : controls) {
            const Rect shared = Intersection(a.rect, b.rect);
            // Compared by address, so that only a control's meeting with itself is passed over.
            // The small area allows for edges that touch after rounding.
            EXPECT_TRUE(&a == &b || shared.width * shared.height < 0.1f) << a.name << " and " << b.name;
        }
    }
}

}  // namespace
}  // namespace kv
