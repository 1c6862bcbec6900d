#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Component.h"

namespace kv {

class AudioVoice;

/// Plays one clip at a time. Its place in the clip follows the engine's unscaled clock, not the sound device, so a run
/// is the same with any device or none. Disabling it stops it.
///
///     "AudioSource": {"clip": "Sounds/Boost", "volume": 1, "pitch": 1, "loop": false, "group": "World"}
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void Describe(Fields& fields) override;
    void AfterUpdate() override;
    void OnDisable() override { Stop(); }

    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<const AudioClip> value);

    /// From the start, or from where it was paused. Nothing happens without a clip, or while not running.
    void Play();
    void Pause();
    void Stop();
    /// False while paused.
    [[nodiscard]] bool IsPlaying() const { return state == State::Playing; }

    float volume = 1;  ///< 0 to 1.
    float pitch = 1;   ///< Speed of play; at 0 the clip stands still and is silent.
    bool loop = false;
    AudioGroup group = AudioGroup::World;

private:
    enum class State { Stopped, Playing, Paused, JustEnded };

    void Advance();
    void Tune();

    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<AudioVoice> voice;  ///< Only while there is something to hear it on.
    State state = State::Stopped;
    float position = 0;  ///< Seconds of the clip.
    int startFrame = 0;
};

}  // namespace kv
