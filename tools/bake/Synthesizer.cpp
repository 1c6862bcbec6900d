/*
 * Renders sound recipes into 16-bit clips. Synthesize adds the notes of each voice into one float
 * track, then applies the echo, closes the seam or fades the end, and scales the result to the
 * wanted peak. A seamless sound is rendered a little too long, and its surplus is blended into its
 * start. BakeSounds checks the length and peak first, and the later steps rely on that.
 */
#include "bake/Synthesizer.h"

#include <algorithm>
#include <limits>

#include "bake/Steps.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

namespace kv::bake {
namespace {

constexpr float kRate = AudioClip::kRate;
constexpr float kSeamOverlap = 0.1f;  ///< Seconds of a seamless sound's end that are blended into its start.
constexpr float kFadeOut = 0.01f;
constexpr float kEchoGain = 0.28f;
constexpr int kWaveSize = 1024;

using Track = std::vector<float>;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(RoundToInt(seconds * kRate));
}

/// One cycle of a voice's tone, with its first sample again at the end.
Track WaveOf(const SoundVoice& voice) {
    Track wave(kWaveSize + 1);
    for (std::size_t harmonic = 0; harmonic < voice.harmonics.size(); ++harmonic) {
        const float step = 2 * kPi * static_cast<float>(harmonic + 1) / kWaveSize;
        for (int i = 0; i <= kWaveSize; ++i) wave[i] += voice.harmonics[harmonic] * std::sin(step * i);
    }
    return wave;
}

float ReadWave(const Track& wave, double cycles) {
    // Only the fraction of the cycle counts: 2.75 cycles read place 768 of 1024. The index is at
    // most 1023, and the wave's extra sample lets index + 1 be read without wrapping.
    const double place = (cycles - std::floor(cycles)) * kWaveSize;
    const auto index = static_cast<std::size_t>(place);
    return Lerp(wave[index], wave[index + 1], static_cast<float>(place - index));
}

/// White noise through a state-variable band-pass filter, at about the loudness of a tone.
class NoiseBand {
public:
    // AddNote also builds a filter for tones, whose sharpness is 0; the lower limit prevents a
    // division by zero.
    explicit NoiseBand(float sharpness) : damping(1 / std::max(sharpness, 0.7f)) {}

    float Next(float hz) {
        // The cap keeps the filter stable at high pitches.
        const float tuning = std::min(2 * kPi * hz / kRate, 0.9f);
        low += tuning * band;
        band += tuning * (random.Range(-1.0f, 1.0f) - low - damping * band);
        return band * std::sqrt(2 * damping / tuning);
    }

private:
    RandomStream random;
    float damping;
    float low = 0;
    float band = 0;
};

float Envelope(const SoundVoice& voice, float time, float length) {
    // A time of 0 switches its part off and would otherwise be a divisor.
    const float rise = voice.attack > 0 ? Clamp01(time / voice.attack) : 1;
    const float fall = voice.release > 0 ? Clamp01((length - time) / voice.release) : 1;
    return rise * fall * (voice.decay > 0 ? std::exp(-time / voice.decay) : 1);
}

void AddNote(const SoundVoice& voice, const Track& wave, const std::array<float, 3>& note, Track& track) {
    const auto [start, semitones, length] = note;
    const float firstHz = voice.hz * std::exp2(semitones / 12);
    // The glide is kept as an interval, so a raised note glides just as far: with 440 to 880 Hz, a
    // note 12 semitones up goes from 880 to 1760.
    const float octaves = voice.toHz > 0 ? std::log2(voice.toHz / voice.hz) : 0;
    const float glide = voice.glide > 0 ? voice.glide : length;
    NoiseBand noise(voice.noise);
    double cycles = 0;
    const std::size_t first = SampleCount(start);
    // A note that runs past the track is cut, and one that starts beyond it adds nothing.
    const std::size_t end = std::min(first + SampleCount(length), track.size());
    for (std::size_t i = first; i < end; ++i) {
        const float time = static_cast<float>(i - first) / kRate;
        const float hz = firstHz * std::exp2(octaves * Clamp01(time / glide));
        const auto beats = static_cast<float>(cycles * voice.pulseHz / firstHz);
        const float beat = 0.5f + 0.5f * std::cos(2 * kPi * beats);
        const float level = voice.gain * Envelope(voice, time, length) * Lerp(1, beat * beat, voice.pulseDepth);
        track[i] += level * (voice.noise > 0 ? noise.Next(hz) : ReadWave(wave, cycles));
        // The phase is summed sample by sample, because hz times time would jump while the pitch
        // glides. A double keeps long sums precise.
        cycles += static_cast<double>(hz) / kRate;
    }
}

void AddEcho(Track& track, std::size_t delay) {
    // Running forwards in place makes the echo repeat itself, at 0.28, then 0.0784 of the sound.
    for (std::size_t i = delay; i < track.size(); ++i) track[i] += kEchoGain * track[i - delay];
}

/// Cuts `track` to `length`, with what lay beyond fading out under its start.
void CloseSeam(Track& track, std::size_t length) {
    const std::size_t overlap = track.size() - length;
    for (std::size_t i = 0; i < overlap; ++i) {
        // At i = 0 this is wholly track[length], the sample that followed the new last one, so the
        // loop runs on without a click. The overlap must not be longer than `length`.
        track[i] = Lerp(track[length + i], track[i], static_cast<float>(i) / static_cast<float>(overlap));
    }
    track.resize(length);
}

void FadeOut(Track& track) {
    const std::size_t count = std::min(SampleCount(kFadeOut), track.size());
    for (std::size_t i = 0; i < count; ++i) track[track.size() - 1 - i] *= static_cast<float>(i) / count;
}

std::vector<std::int16_t> Quantize(const Track& track, float peak) {
    // The smallest positive float, not 0, so that a silent track is not divided by zero.
    float loudest = std::numeric_limits<float>::min();
    for (const float sample : track) loudest = std::max(loudest, std::abs(sample));
    std::vector<std::int16_t> samples;
    for (const float sample : track) {
        samples.push_back(
            static_cast<std::int16_t>(sample / loudest * peak * std::numeric_limits<std::int16_t>::max()));
    }
    return samples;
}

}  // namespace

void SoundVoice::Describe(Fields& fields) {
    fields.Required("hz", hz);
    fields("toHz", toHz);
    fields("glide", glide);
    fields("harmonics", harmonics);
    fields("noise", noise);
    fields("gain", gain);
    fields("attack", attack);
    fields("decay", decay);
    fields("release", release);
    fields("pulseHz", pulseHz);
    fields("pulseDepth", pulseDepth);
    fields("notes", notes);
}

void SoundRecipe::Describe(Fields& fields) {
    fields.Required("length", length);
    fields("peak", peak);
    fields("seamless", seamless);
    fields("echo", echo);
    fields.Required("voices", voices);
}

AudioClip Synthesize(const SoundRecipe& recipe) {
    const float length = recipe.length + (recipe.seamless ? kSeamOverlap : 0);
    Track track(SampleCount(length));
    for (SoundVoice voice : recipe.voices) {
        // A rise or fall at the ends would be heard as a dip at each repeat. `voice` is a copy, so
        // the recipe stays unchanged.
        if (recipe.seamless) voice.attack = voice.release = 0;
        if (voice.notes.empty()) voice.notes = {{0, 0, length}};
        const Track wave = WaveOf(voice);
        for (const auto& note : voice.notes) AddNote(voice, wave, note, track);
    }
    // The echo comes before the seam, so that its tail is also carried into the start.
    if (recipe.echo > 0) AddEcho(track, SampleCount(recipe.echo));
    if (recipe.seamless) {
        CloseSeam(track, SampleCount(recipe.length));
    } else {
        FadeOut(track);
    }
    return {Quantize(track, recipe.peak), recipe.seamless};
}

void BakeSounds() {
    for (const Resource& source : TakeSources("sound.json")) {
        const auto recipe = DecodeDescribed<SoundRecipe>(source);
        if (recipe->length < (recipe->seamless ? kSeamOverlap : kFadeOut) || recipe->peak <= 0 || recipe->peak >= 1) {
            throw DataError(source.FileName() + ": too short, or its peak does not lie between 0 and 1");
        }
        Resources::Put({source.path, "clip", Synthesize(*recipe).Encode()});
    }
}

}  // namespace kv::bake
