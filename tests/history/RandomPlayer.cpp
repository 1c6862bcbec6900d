/*
 * Plays random gestures in the running game through its pointer and keys. Edit follows one habit
 * out of a table and then lets the game settle, so that each gesture starts in build mode with
 * input free. The gestures share a few helpers: some choose a point on the palette, on the site or
 * on a brick, others open a category, tap a control or carry something from one point to another.
 * All draw on the one random stream of the player, so an added or removed draw changes everything
 * that follows it.
 */
#include "history/RandomPlayer.h"

#include <algorithm>

#include "editor/GridOverlay.h"
#include "editor/InputManager.h"
#include "editor/MainCameraController.h"
#include "history/Habit.h"
#include "model/GameManager.h"
#include "model/SceneType.h"
#include "model/UniqueIds.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "ui/palette/TopCanvas.h"
#include "ui/palette/TopPanel.h"
#include "vehicles/VehicleTest.h"

namespace kv {
namespace {

const Rect kSite{400, 220, 340, 260};  ///< Pixels; clear of the HUD.

// The list must hold something, for an empty one would have its end dereferenced. The result
// refers into the list, which has to outlive it.
template <class List>
const auto& AnyOf(const List& list, RandomStream& random) {
    return *(list.begin() + random.Range(0, static_cast<int>(list.size())));
}

// The draw for x stands in a statement of its own, so it comes before the draw for y. A rectangle
// of {-12, -12, 24, 24} gives an offset of up to 12 pixels either way.
Vec2 PointIn(const Rect& rect, RandomStream& random) {
    const float x = random.Range(0.0f, rect.width);
    return {rect.x + x, rect.y + random.Range(0.0f, rect.height)};
}

}  // namespace

std::string_view RandomPlayer::Edit() {
    static constexpr Habit<RandomPlayer> kHabits[] = {
        {"take from the palette", 8, &RandomPlayer::TakeFromPalette},
        {"tap in the palette", 3, &RandomPlayer::TapInPalette},
        {"select", 3, &RandomPlayer::Select},
        {"drag", 8, &RandomPlayer::Drag},
        {"drop on the palette", 1, &RandomPlayer::DropOnPalette},
        {"connect", 7, &RandomPlayer::Connect},
        {"disconnect", 3, &RandomPlayer::Disconnect},
        {"rotate", 2, &RandomPlayer::Rotate},
        {"use the menu", 4, &RandomPlayer::UseMenu},
        {"use a button", 3, &RandomPlayer::UseButton},
        {"turn the camera", 1, &RandomPlayer::TurnCamera},
    };
    const std::string_view name = FollowAny(kHabits, *this, random);
    Settle();
    return name;
}

void RandomPlayer::Settle() {
    // At least one frame runs before the lock is asked about, so that the gesture just made can
    // take effect and set it.
    const auto waitForInput = [this] {
        do game.RunFrames(1);
        while (InputManager::IsLocked());
    };
    waitForInput();
    // A gesture may have started a test drive, as the TestDrive entry of the menu can. The next
    // gesture needs the build scene, so the drive ends here.
    if (VehicleTest::Current() != nullptr) {
        game.Hold(KeyCode::Space, 1);
        VehicleTest::ReturnBuildMode();
    }
    GridOverlay::SetActive(false);
    if (InputManager::IsBusy()) InputManager::CloseBusy();
    // Leaving the drive or closing what was busy may lock the input again, hence the second wait.
    waitForInput();
}

Vec2 RandomPlayer::OnPalette() {
    return PointIn(Gui::FindControl("strip").value(), random);
}

Vec2 RandomPlayer::OnSite() {
    return PointIn(kSite, random);
}

// Hidden bricks and those outside the site are passed over. The selected brick is returned at once
// one time in three and otherwise joins the rest. With four bricks in view it is chosen with a
// chance of 1/3 + 2/3 * 1/4 = 1/2, and each other one with 1/6.
Vec2 RandomPlayer::OnBrick() {
    std::vector<Vec2> points;
    for (const PieceObject* brick : UniqueIds::All()) {
        const Vec2 point = Editing::OnScreen(brick->position());
        if (!brick->Object().IsActive() || !kSite.Contains(point)) continue;
        if (brick == GameManager::SelectedPiece() && OneIn(3)) return point;
        points.push_back(point);
    }
    // The offset makes gestures land off the middle of a brick, or just beside it.
    return points.empty() ? OnSite() : AnyOf(points, random) + PointIn({-12, -12, 24, 24}, random);
}

void RandomPlayer::TapAny(std::initializer_list<std::string_view> controls) {
    std::vector<Gui::VisibleControl> shown = Gui::VisibleControls();
    std::erase_if(shown, [&](const auto& control) { return std::ranges::count(controls, control.name) == 0; });
    // A control that is not on screen is no error: the gesture then ends without a tap, so callers
    // need not know which controls their key has brought up.
    if (shown.empty()) return;
    game.mouse.Tap(AnyOf(shown, random).rect.Center());
    game.RunFor(0.35);
}

void RandomPlayer::OpenCategory(std::initializer_list<std::string_view> names) {
    if (CurrentSceneType() == SceneType::IsUpgrade) return;
    const std::vector<IGridItem*> categories = TopCanvas::Instance()->Data();
    // A name given twice is drawn twice as often: "Bricks" comes up in two of seven draws when
    // taking from the palette. A name that no category bears leads to a random category.
    const auto named = std::ranges::find(categories, AnyOf(names, random), &IGridItem::Name);
    (named != categories.end() ? *named : AnyOf(categories, random))->OnItemClicked(TopCanvas::Instance()->Strip());
    game.RunFrames(1);
}

void RandomPlayer::CarryTo(Vec2 from, Vec2 to) {
    game.mouse.Press(from);
    // The way leads over the site first, so that even a drag that ends on the palette passes
    // through the scene.
    game.mouse.MoveTo(OnSite(), 3);
    game.mouse.MoveTo(to, 5);
    game.Drop();
}

void RandomPlayer::TakeFromPalette() {
    OpenCategory({"Bricks", "Bricks", "Plates", "Wheels", "Models", "any", "any"});
    const Vec2 cell = OnPalette();
    CarryTo(cell, OneIn(3) ? OnSite() : OnBrick());
}

void RandomPlayer::TapInPalette() {
    OpenCategory({"Terrain", "Terrain", "Terrain", "Faces", "Skies"});
    game.mouse.Tap(OnPalette());
    // Only a tap that has switched the grid on is followed by a stroke over the ground.
    if (!GridOverlay::Active()) return;
    const Vec2 from = OnSite();
    game.mouse.Drag(from, OnSite(), 3);
}

void RandomPlayer::Select() {
    game.mouse.Tap(OnBrick());
}

void RandomPlayer::Drag() {
    // The start is drawn ahead of the call, since C++ leaves the order in which arguments are
    // evaluated open and the draws would depend on it.
    const Vec2 from = OnBrick();
    CarryTo(from, OneIn(2) ? OnSite() : OnBrick());
}

void RandomPlayer::DropOnPalette() {
    OpenCategory({"Bricks", "Models"});
    const Vec2 from = OnBrick();
    CarryTo(from, OnPalette());
}

void RandomPlayer::Connect() {
    game.Type(KeyCode::C);
    TapAny({"marker"});
}

void RandomPlayer::Disconnect() {
    game.Type(KeyCode::V);
    TapAny({"marker"});
}

void RandomPlayer::Rotate() {
    game.Type(KeyCode::R);
    // Zero, one or two taps; with zero only the key is typed.
    for (int turns = random.Range(0, 3); turns > 0; --turns) TapAny({"btnRed", "btnGreen", "btnBlue"});
}

void RandomPlayer::UseMenu() {
    game.Type(KeyCode::Return);
    TapAny({"Connect", "Disconnect", "Delete", "Duplicate", "DisconnectWholeBlocks", "TestDrive", "Helicopter"});
}

void RandomPlayer::UseButton() {
    TapAny({"btnConn", "btnCopy", "btnPlay", "btnSwitch", "btnShow"});
}

void RandomPlayer::TurnCamera() {
    const float yaw = random.Range(0.0f, 360.0f);
    const float pitch = random.Range(25.0f, 70.0f);
    const Bricks bricks = UniqueIds::All();
    // Without bricks the camera keeps its present target, because AnyOf needs a list that is not
    // empty.
    const Vec3 target = bricks.empty() ? MainCameraController::Instance()->Target() : AnyOf(bricks, random)->position();
    game.ViewFrom(yaw, pitch, random.Range(8.0f, 30.0f), target);
}

}  // namespace kv
