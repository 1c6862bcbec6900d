/*
 * Plays synthesized tones and the game's own sounds, and checks them in two ways: by what the
 * source reports as engine time passes, and by measuring samples captured from a loopback device.
 * Tests that listen open the loopback before playing. Running the engine and capturing are
 * separate calls, so tests alternate them to keep both sides in step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bake/Synthesizer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "support/Loudness.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

class Audio : public testing::Test {
protected:
    Audio() { source.SetClip(Tone(false)); }

    static std::shared_ptr<AudioClip> Tone(bool seamless) {
        return std::make_shared<AudioClip>(bake::Synthesize({.length = 1, .seamless = seamless, .voices = {{}}}));
    }

    // Members are initialised in order, so the engine is up before the next one creates an object.
    TestEngine engine;
    AudioSource& source = SceneObject::Create("speaker").Add<AudioSource>();
};

int Cycles(const std::vector<float>& mix) {
    int count = 0;
    // Counts upward crossings of zero, one per cycle of a plain tone; fewer than two samples give
    // 0.
    for (std::size_t i = 1; i < mix.size(); ++i) count += mix[i - 1] < 0 && mix[i] >= 0;
    return count;
}

TEST_F(Audio, PlaysByTheEngineClockWithNoDevice) {
    Time::SetScale(0);
    // At double pitch the one-second clip lasts 0.5 s. It plays 0.3, the 2 paused seconds do not
    // count, 0.1 more makes 0.4, and the last 0.2 carries it past the end. A time scale of 0 does
    // not hold sound back.
    source.pitch = 2;
    source.Play();
    engine.RunFor(0.3);
    source.Pause();
    engine.RunFor(2);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    engine.RunFor(0.1);
    EXPECT_TRUE(source.IsPlaying());
    engine.RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    engine.RunFor(3);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, VolumePitchAndSnapshotsReachTheMix) {
    AudioOutput::Open(AudioDevice::Loopback);
    source.loop = true;
    source.Play();
    const std::vector<float> plain = AudioOutput::Capture(0.25f);
    // The tone is 440 Hz: a quarter of a second holds 110 cycles, and 165 at 1.5 times the pitch.
    EXPECT_NEAR(Cycles(plain), 110, 1);

    source.volume = 0.5f;
    source.pitch = 1.5f;
    source.Play();
    const std::vector<float> tuned = AudioOutput::Capture(0.25f);
    EXPECT_NEAR(Cycles(tuned), 165, 2);
    EXPECT_NEAR(Loudness(tuned) / Loudness(plain), 0.5f, 0.02f);

    AudioMixer::TransitionTo({.world = 0}, 1);
    // Halfway through the one-second transition the world gain is 0.5, which together with the
    // source's volume of 0.5 leaves a quarter of the plain loudness.
    engine.RunFor(0.5);
    std::ignore = AudioOutput::Capture(0.1f);  // the device ramps to a new gain
    EXPECT_NEAR(Loudness(AudioOutput::Capture(0.25f)) / Loudness(plain), 0.25f, 0.03f);
    EXPECT_EQ(AudioMixer::Gain(AudioGroup::Interface), 1);
}

TEST_F(Audio, ASeamlessClipPlayedAgainAsItEndsHasNoGap) {
    AudioOutput::Open(AudioDevice::Loopback);
    source.SetClip(Tone(true));
    for (int frame = 0; frame < 70; ++frame) {
        if (!source.IsPlaying()) source.Play();
        engine.RunFrames(1);
        // Capturing exactly one frame's worth each time means that a gap of even part of a frame
        // lowers the loudness of that capture.
        ASSERT_GT(Loudness(AudioOutput::Capture(TestEngine::kFrame)), 0.25f) << frame;
    }
    // Nothing restarts the clip now, and 1.2 s outlasts its one second, so silence must follow.
    engine.RunFor(1.2);
    EXPECT_LT(Loudness(AudioOutput::Capture(0.5f)), 0.02f);
}

TEST_F(Audio, AHiddenWindowHoldsTheSoundWhereItIsAndTheWholeClipPlaysOnceItIsBack) {
    AudioOutput::Open(AudioDevice::Loopback);
    AudioSource& late = SceneObject::Create("late").Add<AudioSource>();
    late.SetClip(Tone(false));
    source.Play();
    engine.RunFor(0.6);
    ASSERT_GT(Loudness(AudioOutput::Capture(0.2f)), 0.25f);

    const float clock = Time::Now();
    Input::Push(WindowEvent{WindowEvent::Kind::Hidden});
    engine.RunFor(5);
    // Started while hidden, this clip must not lose any of its length to the hidden time.
    late.Play();
    engine.RunFor(5);
    EXPECT_LT(Loudness(AudioOutput::Capture(1.5f)), 0.02f);
    EXPECT_TRUE(source.IsPlaying() && late.IsPlaying());
    EXPECT_EQ(Time::Now(), clock);

    Input::Push(WindowEvent{WindowEvent::Kind::Shown});
    engine.RunFor(0.2);
    EXPECT_GT(Loudness(AudioOutput::Capture(0.2f)), 0.25f);
    engine.RunFor(0.4);
    // Visible time alone counts: the first source has had 0.6 + 0.2 + 0.4 = 1.2 s and is over, the
    // late one 0.6 s of its 1.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(late.IsPlaying());
}

TEST_F(Audio, NoSoundOfTheGameIsSilentClipsOrClicksAtItsSeam) {
    AudioOutput::Open(AudioDevice::Loopback);
    const std::vector<std::string> paths = Resources::List("Sounds/");
    // Pins the number of sounds, so adding or removing one means changing it here.
    ASSERT_EQ(paths.size(), 22u);
    for (const std::string& path : paths) {
        source.SetClip(Resources::Load<AudioClip>(path));
        source.Play();
        const std::vector<float> mix = AudioOutput::Capture(source.Clip()->Length());
        EXPECT_GT(Loudness(mix), 0.02f) << path;
        // The larger of the highest sample and the negated lowest one is the peak in either
        // direction.
        EXPECT_LT(std::max(std::ranges::max(mix), -std::ranges::min(mix)), 0.9f) << path;
        const auto samples = source.Clip()->Samples();
        // The first and last samples must lie close together, or a loop would jump at the seam and
        // click.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 1500) << path;
    }
}

}  // namespace
}  // namespace kv
