#pragma once

#include "model/Sound.h"
#include "platform/scene/Component.h"

namespace kv {

class AudioSource;

/// The scene's sound player: every short sound goes through the one source on its object. Reach it through Sound.h.
class AudioManager final : public Component, public ISoundPlayer {
public:
    static constexpr int kOrder = -2000;  ///< Vehicles ask for their clips as soon as they are created.

    void OnCreate() override;

    void PlayAudio(AudioName name, float volumeScale) override;
    [[nodiscard]] std::shared_ptr<AudioClip> GetClip(AudioName name) const override;
    [[nodiscard]] float SoundVolume() const override;

private:
    Handle<AudioSource> audio;
};

}  // namespace kv
