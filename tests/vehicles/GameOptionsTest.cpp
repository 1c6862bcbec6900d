/*
 * Checks which mix GameOptions picks from the time scale and the mute option, by reading the gains
 * of both groups after a second of fading.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Time.h"
#include "support/TestEngine.h"
#include "vehicles/GameOptions.h"

namespace kv {
namespace {

TEST(GameOptions, TheMixerTakesTheStandardThePauseOrTheMuteSnapshotAndMuteWinsOverPause) {
    TestEngine engine;
    struct Gains {
        float world, interface;
        bool operator==(const Gains&) const = default;
    };
    const auto mixed = [&] {
        engine.RunFor(1);
        return Gains{AudioMixer::Gain(AudioGroup::World), AudioMixer::Gain(AudioGroup::Interface)};
    };
    EXPECT_FALSE(GameOptions::SoundIsMute()) << "a new player hears the game";
    // Starts from a mix that fits none of the expected ones, so gains of 1 must come from the
    // update.
    AudioMixer::TransitionTo({.world = 0.5f, .interface = 0.5f}, 0);
    GameOptions::UpdateAudioMixer();
    EXPECT_EQ(mixed(), (Gains{1, 1}));

    Time::SetScale(0);
    GameOptions::UpdateAudioMixer();
    EXPECT_EQ(mixed(), (Gains{0, 1})) << "paused";
    // A new time scale is followed by UpdateAudioMixer, but SetSoundIsMute has to apply the mix
    // itself.
    GameOptions::SetSoundIsMute(true);
    EXPECT_EQ(mixed(), (Gains{0, 0})) << "muted while paused";
    Time::SetScale(1);
    GameOptions::UpdateAudioMixer();
    EXPECT_EQ(mixed(), (Gains{0, 0})) << "muted";
    GameOptions::SetSoundIsMute(false);
    EXPECT_EQ(mixed(), (Gains{1, 1}));
}

}  // namespace
}  // namespace kv
