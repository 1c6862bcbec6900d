#pragma once

#include <array>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace kv {
class Fields;
}

namespace kv::bake {

/// One layer of a sound: a tone made of harmonics, or a band of noise. Times are seconds.
struct SoundVoice {
    float hz = 440;
    float toHz = 0;   ///< Where the pitch glides to; 0 for no glide.
    float glide = 0;  ///< How long that takes; 0 for the whole note.
    std::vector<float> harmonics{1};
    float noise = 0;  ///< Above 0 the voice is noise around `hz`, and this is the band's sharpness.
    float gain = 1;
    float attack = 0.003f;
    float decay = 0;  ///< The time in which it falls to about a third; 0 holds the level.
    float release = 0.02f;
    float pulseHz = 0;  ///< Beats of loudness a second, which follow the glide.
    float pulseDepth = 0;
    /// Each is [start, semitones above `hz`, length]; with none, one note fills the sound.
    std::vector<std::array<float, 3>> notes;

    void Describe(Fields& fields);
};

/// What a "sound.json" holds.
struct SoundRecipe {
    float length = 0;
    float peak = 0.5f;      ///< The mix is scaled so that its loudest sample has this size.
    bool seamless = false;  ///< Give every tone and beat a whole number of cycles.
    float echo = 0;         ///< The delay of a soft repeat; 0 for none.
    std::vector<SoundVoice> voices;

    void Describe(Fields& fields);
};

[[nodiscard]] AudioClip Synthesize(const SoundRecipe& recipe);

}  // namespace kv::bake
