#pragma once

#include "platform/core/Signal.h"

namespace kv::GameOptions {

/// A preference.
[[nodiscard]] bool SoundIsMute();
void SetSoundIsMute(bool mute);
/// Blends the mixer to the snapshot for a muted, a paused or a running game.
void UpdateAudioMixer();

/// For what depends on the graphics quality.
[[nodiscard]] Signal<>& OnQualityChanged();

}  // namespace kv::GameOptions
