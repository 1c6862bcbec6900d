/*
 * Checks what surrounds the scenes: the fader that changes them, the two kinds of alert, and the
 * volume of sounds. The fixture makes three small scenes with the same input, sound and fader,
 * loads the first and clears the screen. The tests then run the engine for measured times and look
 * at the darkness, the scene's name, the answers given or the captured sound.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Time.h"
#include "platform/gui/UiImage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "support/Loudness.h"
#include "support/Pointer.h"
#include "support/Shown.h"
#include "ui/AlertManager.h"
#include "ui/AlertYesNo.h"
#include "ui/AudioManager.h"
#include "ui/DimCanvas.h"
#include "ui/PlayerOptions.h"

namespace kv {
namespace {

class Shell : public testing::Test {
protected:
    Shell() {
        for (const char* name : {"Scenes/First", "Scenes/Second", "Scenes/Third"}) {
            PutAsset(name, "scene.json",
                     R"({"children": [{"use": "Theme/Input"}, {"use": "Shell/Sound"}, {"use": "Shell/Fader"}]})");
        }
        Scene::Load("First");
        engine.RunFrames(1);
        // A fade of no length, so that each test begins with a clear screen.
        DimCanvas::FadeIn(0);
    }

    static float Darkness() { return Scene::Find("dim")->Get<UiImage>()->color.a; }

    TestEngine engine;
    Pointer pointer{engine};
};

TEST_F(Shell, TheSceneChangesOnlyOnceItIsBlackAndASecondChangeIsIgnored) {
    ISceneFader::ChangeScene("Second");
    engine.RunFor(0.3);
    // Half dark after 0.3 s means black after about 0.6 s. The check at 0.55 s therefore still
    // finds the first scene, and the one at 0.75 s finds the second, with the screen still black.
    EXPECT_NEAR(Darkness(), 0.5f, 0.1f);
    ISceneFader::ChangeScene("Third");
    engine.RunFor(0.25);
    EXPECT_EQ(Scene::Name(), "First");
    engine.RunFor(0.2);
    EXPECT_EQ(Scene::Name(), "Second");
    EXPECT_EQ(Darkness(), 1);
}

TEST_F(Shell, AChangeAskedForWhileFadingInAndPausedStillHappens) {
    DimCanvas::FadeIn(0.3f);
    engine.RunFrames(2);
    // With the game's clock stopped, a fade that counted scaled time would never end.
    Time::SetScale(0);
    ISceneFader::ChangeScene("Second");
    engine.RunFor(1);
    EXPECT_EQ(Scene::Name(), "Second");

    DimCanvas::Instance()->Sleep();
    EXPECT_TRUE(ShowsText("Loading"));
    DimCanvas::FadeIn(0.5f);
    engine.RunFor(0.6);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(DimCanvas::Instance()->Object().IsActive());
}

TEST_F(Shell, TheAlertAnswersOnThePressOfAShownButtonAndStaysOpen) {
    std::vector<int> answers;
    AlertManager::Show([&](AlertManager&, int button) { answers.push_back(button); }, "Save?", "Keep", "Drop");
    engine.RunFrames(1);
    // Remembered now, because the button is no longer shown when its place is tapped again at the
    // end.
    const Vec2 drop = Pointer::On("Drop");
    pointer.Tap("Save?");
    pointer.Press(drop);
    // The answer is there before the pointer is released, and the tap on the question itself has
    // added none.
    EXPECT_EQ(answers, std::vector{1});
    pointer.Release();
    EXPECT_TRUE(AlertManager::IsActive());

    AlertManager::Instance().ShowContentOnly("Saving");
    pointer.Tap(drop);
    EXPECT_EQ(answers, std::vector{1});
}

TEST_F(Shell, AnAnswerMayAskTheNextQuestion) {
    std::vector<bool> answers;
    AlertYesNo::Instance().Show(
        [&](bool first) {
            // The second question is asked from inside the answer to the first. It must survive
            // the end of that call, and the running callback must stay intact, since it still uses
            // its capture on the next line.
            AlertYesNo::Instance().Show([&](bool second) { answers.push_back(second); }, "Sure?");
            answers.push_back(first);
        },
        "Quit?");
    pointer.Tap("btnYes");
    EXPECT_TRUE(ShowsText("Sure?"));
    pointer.Tap("btnNo");
    EXPECT_EQ(answers, (std::vector{true, false}));
    EXPECT_FALSE(AlertYesNo::IsActive());
}

TEST_F(Shell, ASoundPlaysAtTheChosenVolumeAndCutsTheLast) {
    AudioOutput::Open(AudioDevice::Loopback);
    Sound::Play(AudioName::Boost);
    const float full = Loudness(AudioOutput::Capture(0.5f));

    PlayerOptions::Current().soundVolume = 0.8f;
    Sound::Play(AudioName::Boost, 0.25f);
    // The two volumes multiply: 0.8 * 0.25 = 0.2 of the loudness measured at first.
    EXPECT_NEAR(Loudness(AudioOutput::Capture(0.5f)) / full, 0.2f, 0.02f);

    Sound::Play(AudioName::click_1);
    // Skips the click itself. Silence after it shows that the longer sound before it was cut off.
    std::ignore = AudioOutput::Capture(0.15f);
    EXPECT_LT(Loudness(AudioOutput::Capture(0.2f)), 0.001f);
}

}  // namespace
}  // namespace kv
