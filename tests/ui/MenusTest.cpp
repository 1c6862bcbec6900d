/*
 * Works the start menu's options and key bindings, the level carousel and the gliding menu camera
 * through the same engine and pointer as a player would use. An edit on the options or controls
 * screen counts at once, but only saving makes it outlast the screen, so the tests compare the
 * current values before and after closing.
 */
#include <gtest/gtest.h>

#include "editor/Keymap.h"
#include "editor/MenuCameras.h"
#include "editor/OptionValues.h"
#include "platform/device/Application.h"
#include "platform/gui/UiRect.h"
#include "platform/input/Input.h"
#include "platform/render/Properties.h"
#include "platform/render/Quality.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/WriteQueue.h"
#include "support/FullDisk.h"
#include "support/Pointer.h"
#include "support/Shown.h"
#include "ui/PlayerOptions.h"

namespace kv {
namespace {

class Menus : public testing::Test {
protected:
    void Open(const char* scene) {
        Scene::Load(scene);
        engine.RunFor(1);
    }

    // The tap makes the action wait for a key, and the press and release then supply it. The
    // frames afterwards let the screen take it in before the next remap.
    void Remap(const char* action, KeyCode key) {
        pointer.Tap(action);
        Input::Push(KeyEvent{key, true});
        Input::Push(KeyEvent{key, false});
        engine.RunFrames(3);
    }

    TestEngine engine;
    Pointer pointer{engine};
};

TEST_F(Menus, AnOptionCountsAtOnceButOnlyASavedOneOutlastsTheScreen) {
    Open("StartMenu");
    pointer.Tap("btnOptions");
    // The drag runs past the slider's end, so the value stops at its maximum of 1.
    pointer.Drag(Pointer::On("movesl"), Pointer::On("movesl") + Vec2(300, 0));
    EXPECT_EQ(OptionValues::Current().moveSpeed, 1);
    pointer.Tap("btnSave");
    // Saving stores only what was changed, and this option was not touched.
    EXPECT_FALSE(Preferences::Has("AAFX"));
    pointer.Tap("soundsl");
    EXPECT_NEAR(PlayerOptions::Current().soundVolume, 0.5f, 0.02f);
    pointer.Tap("btnClose");
    EXPECT_EQ(OptionValues::Current().moveSpeed, 1);
    // The volume was changed after the save, so closing drops it, while the saved speed stays.
    EXPECT_EQ(PlayerOptions::Current().soundVolume, 1);

    pointer.Tap("btnOptions");
    pointer.Tap("aafxOff");
    pointer.Tap("btnSave");
    EXPECT_EQ(Quality::AntiAliasing(), 0);
    // Set before the reset, so that the defaults are chosen for a device with this much memory.
    Device::ReplaceMemory(2048);
    pointer.Tap("btnReset");
    EXPECT_EQ(Quality::AntiAliasing(), 2);
    EXPECT_EQ(OptionValues::Current().moveSpeed, 0.5f);
    EXPECT_EQ(ShaderGlobals().GetFloat("_Brightness"), 0.25f);
}

TEST_F(Menus, ATakenKeyIsSwappedUnlessOnlyOneOfTheTwoNeedsControl) {
    Open("StartMenu");
    pointer.Tap("btnControls");
    for (const Keymap::Field& field : Keymap::AllFields()) EXPECT_TRUE(ShowsControl(field.name)) << field.name;

    Remap("connect", KeyCode::D);
    Remap("undo", KeyCode::Y);
    Remap("focus", KeyCode::Escape);
    Remap("landing", KeyCode::MouseMiddle);
    // Fields not named here keep their defaults. Connect and undo trade keys with the former
    // owners of D and Y, focus refuses Escape, and landing takes MouseMiddle without giving a key
    // in return.
    const Keymap wanted{.dKey = KeyCode::C,
                        .connect = KeyCode::D,
                        .undo = KeyCode::Y,
                        .redo = KeyCode::Z,
                        .landing = KeyCode::MouseMiddle};
    EXPECT_EQ(Keymap::Current(), wanted);

    pointer.Tap("btnClose");
    EXPECT_EQ(Keymap::Current(), Keymap());
}

TEST_F(Menus, ASaveOrResetThatCannotBeWrittenSaysSoOnTheScreen) {
    Open("StartMenu");
    for (const char* screen : {"btnOptions", "btnControls"}) {
        for (const char* button : {"btnSave", "btnReset"}) {
            pointer.Tap(screen);
            {
                const FullDisk disk(0);
                pointer.Tap(button);
                WriteQueue::Finish();
                engine.RunFrames(1);
            }
            EXPECT_TRUE(ShowsText("Could not save")) << screen << " " << button;
            pointer.Tap("btnDismiss");
            // The same screen is used again without reopening it, so a failed write must leave the
            // button working.
            pointer.Tap(button);
            WriteQueue::Finish();
            engine.RunFrames(1);
            EXPECT_FALSE(ShowsText("Could not save")) << screen << " " << button;
            pointer.Tap("btnClose");
        }
    }
}

TEST_F(Menus, LevelsWrapRoundAndAPressDuringASlideIsIgnored) {
    Open("LevelSelect");
    // The sign tells from which side the next level slides in: negative from the left, positive
    // from the right.
    const auto incomingX = [] { return UiRect::Of(*Scene::Find("next")).position.x; };
    pointer.Tap(Pointer::On("btnPrev"));
    EXPECT_LT(incomingX(), 0);
    // Pressed while the slide is still running. Had it counted, the view would be two levels back
    // and not on the last one.
    pointer.Tap(Pointer::On("btnPrev"));
    engine.RunFor(1);
    EXPECT_TRUE(ShowsText("Stunt Park"));
    EXPECT_TRUE(ShowsText("WATCH VIDEO TO UNLOCK"));

    pointer.Tap(Pointer::On("btnNext"));
    EXPECT_GT(incomingX(), 0);
    EXPECT_TRUE(ShowsText("START GAME"));
}

TEST_F(Menus, TheViewGlidesOnePointAtATimeAndEndsOnIt) {
    Open("StartMenu");
    SceneObject& camera = *Scene::Find("camera");
    camera.Get<CameraPoints>()->MovePrev();
    engine.RunFor(1);
    // Asked for one second into the first glide. The view must still finish on the second point it
    // was sent to.
    camera.Get<CameraPoints>()->MovePrev();
    engine.RunFor(3);
    EXPECT_LT(Distance(camera.Position(), Scene::Find("above")->Position()), 1e-3f);
}

}  // namespace
}  // namespace kv
