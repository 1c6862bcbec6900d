/*
 * Stores the mute preference and blends the mixer to the snapshot that fits it. Nothing here
 * watches the pause state, so UpdateAudioMixer has to be called again when that changes.
 */
#include "vehicles/GameOptions.h"

#include "platform/core/ProcessState.h"
#include "platform/storage/Preferences.h"
#include "vehicles/GameBalance.h"
#include "vehicles/GameController.h"

namespace kv::GameOptions {
namespace {

constexpr std::string_view kMuteKey = "Mute";
constexpr float kBlendSeconds = 0.5f;

ProcessState<Signal<>> qualityChanged;

}  // namespace

bool SoundIsMute() {
    return Preferences::GetInt(kMuteKey) == 1;
}

void SetSoundIsMute(bool mute) {
    Preferences::SetInt(kMuteKey, mute ? 1 : 0);
    UpdateAudioMixer();
}

void UpdateAudioMixer() {
    const GameBalance::SoundSettings& sound = B::SoundSettings();
    // Mute wins over pause: this choice counts only while the sound is on.
    const AudioSnapshot& unmuted = GameController::InPause() ? sound.PauseSnapshot : sound.StandartSnapshot;
    AudioMixer::TransitionTo(SoundIsMute() ? sound.MuteSnapshot : unmuted, kBlendSeconds);
}

Signal<>& OnQualityChanged() {
    return *qualityChanged;
}

}  // namespace kv::GameOptions
