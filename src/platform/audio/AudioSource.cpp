#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioOutput.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace kv {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("group", group);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    if (value == clip) return;
    Stop();
    clip = std::move(value);
}

void AudioSource::Play() {
    if (!clip || !IsRunning()) return;
    const bool runsOn = state == State::JustEnded && clip->IsSeamless();
    if (state != State::Paused) position = 0;
    state = State::Playing;
    startFrame = Time::FrameCount();
    if (runsOn) return;

    voice = AudioVoice::Create(*clip);
    Tune();
    if (voice) voice->PlayFrom(position);
}

void AudioSource::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    voice.reset();
}

void AudioSource::Stop() {
    state = State::Stopped;
    voice.reset();
}

// The device lags the clock a little, so a clip that has ended is left to ring out. A seamless one loops on for a
// frame: if it is played again in that time, there is no gap.
void AudioSource::AfterUpdate() {
    if (state == State::JustEnded) {
        state = State::Stopped;
        if (clip->IsSeamless()) voice.reset();
    }
    if (state != State::Playing) return;
    if (Time::FrameCount() != startFrame) Advance();
    Tune();
}

void AudioSource::Advance() {
    position += Time::UnscaledDelta() * std::max(pitch, 0.0f);
    if (position < clip->Length()) return;
    position = Repeat(position, clip->Length());
    if (!loop) state = State::JustEnded;
}

void AudioSource::Tune() {
    if (voice) voice->Tune(volume * AudioMixer::Gain(group), pitch, loop || clip->IsSeamless());
}

}  // namespace kv
