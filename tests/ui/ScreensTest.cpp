/*
 * Walks through menus and dialogs at three monitor sizes and fails if any text shown on the way is
 * clipped. Each visit starts from the screen that the one before it left open, so the order of the
 * visits matters and so do the closing taps at the head of many lists. No graphics device is
 * needed, as the check asks the GUI for its clipped texts rather than looking at pixels.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "history/SaveLoadGame.h"
#include "platform/device/Application.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "support/Pointer.h"
#include "ui/ScalerUI.h"

namespace kv {
namespace {

/// A screen of pixels, and the density that gives its canvas.
struct Monitor {
    const char* name;
    int width;
    int height;
    float dpi;
};

// GoogleTest finds this by its name and uses it to print the parameter of a failed test.
void PrintTo(const Monitor& monitor, std::ostream* out) {
    *out << monitor.name;
}

/// The phone has the smallest canvas of all, 654 x 294 units.
const Monitor kMonitors[] = {{"phone", 2400, 1080, 480}, {"laptop", 1280, 720, 96}, {"desktop", 1920, 1080, 96}};

class Screens : public testing::TestWithParam<Monitor> {
protected:
    /// Taps these controls in turn, then checks that no text of what they opened runs out of its place.
    static void Visit(TestEngine& engine, const std::string& screen, std::initializer_list<const char*> taps) {
        Pointer pointer(engine);
        for (const char* control : taps) pointer.Tap(control);
        engine.RunFor(1);
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the clipped texts.
        EXPECT_EQ(Gui::ClippedTexts(), std::vector<std::string>()) << screen;
    }
};

TEST_P(Screens, NoTextOfAMenuOrDialogIsClipped) {
    const Monitor& monitor = GetParam();
    TestEngine engine(Display::None, monitor.width, monitor.height);
    // Set before the first scene loads, so that each screen is met at the monitor's own density.
    Device::ReplaceDpi(monitor.dpi);

    Scene::Load("StartMenu");
    Visit(engine, "start menu", {});
    Visit(engine, "options", {"btnOptions"});
    Visit(engine, "key bindings", {"btnClose", "btnControls", "zoomIn"});
    // Press and release are both sent, so that the key is not left held down for the visits that
    // follow.
    Input::Push(KeyEvent{KeyCode::Escape, true});
    Input::Push(KeyEvent{KeyCode::Escape, false});
    Visit(engine, "load game", {"btnClose", "btnLoadGame"});
    Visit(engine, "replay", {"btnClose", "btnReplay"});

    Scene::Load("LevelSelect");
    Visit(engine, "level 0", {});
    // Level 0 has been visited above; five taps lead on to level 5.
    for (int level = 1; level < 6; ++level) Visit(engine, "level " + std::to_string(level), {"btnNext"});

    Scene::Load("RaceMenu");
    Visit(engine, "career hub", {});
    Visit(engine, "video", {"tabBank", "btnWatch"});
    Visit(engine, "share sheet", {"btnCloseAd", "btnShare"});
    Visit(engine, "yes or no", {"Cancel", "tabShop", "btnRestock"});
}

TEST_P(Screens, NoTextOfTheBuildScenesDialogsIsClipped) {
    const Monitor& monitor = GetParam();
    TestEngine engine(Display::None, monitor.width, monitor.height);
    Device::ReplaceDpi(monitor.dpi);
    SaveLoadGame::StartNewGame("plain");
    engine.RunFor(3);
    ASSERT_EQ(Scene::Name(), "TownA1_Local");
    // Holds for the phone alone: 2400 pixels over 654 units make a scale of about 3.67.
    if (monitor.dpi > 96) {
        EXPECT_NEAR(monitor.width / ScalerUI::ScaleByDPI(), 654, 1);
    }

    Visit(engine, "menu", {"btnMore"});
    Visit(engine, "save game", {"Save"});
    Visit(engine, "saved", {"slot2", "btnAgree"});
    Visit(engine, "back", {"btnClose"});
    // The game has just been saved; this makes Quit meet a scene with unsaved changes.
    SaveLoadGame::SetDirty();
    Visit(engine, "quit", {"btnMore", "Quit"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screens, testing::ValuesIn(kMonitors),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv
