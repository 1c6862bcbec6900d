/*
 * Opens the OpenAL device and plays clips on it through voices, each owning one source and one
 * buffer. OpenAL's current context is the record of what is open, so creating a voice, capturing
 * and closing all ask for it. Voices list their source in shared state, which Hold uses to pause
 * them and play them on.
 */
#include "platform/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"

namespace kv {
namespace {

// At or below this pitch Tune sets the gain to 0, so a clip at pitch 0 is silent instead of
// crawling along.
constexpr float kLowestPitch = 0.01f;

// Pairs of attribute and value, ended by a 0. Capture relies on mono floats at the clips' rate for
// the size of its buffer.
constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,           ALC_FREQUENCY, AudioClip::kRate,
                                      ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,     0};

struct Voices {
    std::vector<ALuint> live;
    std::vector<ALuint> held;  ///< Those that the hold stopped, or that started during it.
    bool holding = false;
};
ProcessState<Voices> voices;

}  // namespace

void AudioOutput::Open(AudioDevice kind) {
    Close();
    const bool loopback = kind == AudioDevice::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, loopback ? kLoopbackFormat : nullptr) : nullptr;
    if (context != nullptr) {
        alcMakeContextCurrent(context);
        return;
    }
    // Close finds the device through the current context, so a device that got no context must be
    // closed here.
    if (device != nullptr) alcCloseDevice(device);
    Log::Warning("No sound device: the game will be silent");
}

void AudioOutput::Close() {
    ALCcontext* context = alcGetCurrentContext();
    if (context == nullptr) return;
    // The device is read while the context still exists. The context must then stop being current
    // before it is destroyed, and the device goes last.
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

std::vector<float> AudioOutput::Capture(float seconds) {
    ALCcontext* context = alcGetCurrentContext();
    KV_ASSERT(context != nullptr);
    // One float for each mono sample: half a second gives 0.5 * 32000 = 16000.
    std::vector<float> mix(static_cast<std::size_t>(seconds * AudioClip::kRate));
    alcRenderSamplesSOFT(alcGetContextsDevice(context), mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
}

void AudioOutput::Hold(bool held) {
    if (std::exchange(voices->holding, held) == held) return;
    if (!held) {
        // This resumes a paused source where it stood, and starts one that PlayFrom queued at the
        // offset set there.
        for (const ALuint source : voices->held) alSourcePlay(source);
        voices->held.clear();
        return;
    }
    for (const ALuint source : voices->live) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // A source that has already ended must not be listed, or letting go would play it again
        // from its start.
        if (state != AL_PLAYING) continue;
        alSourcePause(source);
        voices->held.push_back(source);
    }
}

std::unique_ptr<AudioVoice> AudioVoice::Create(const AudioClip& clip) {
    if (alcGetCurrentContext() == nullptr) return nullptr;
    std::unique_ptr<AudioVoice> voice(new AudioVoice);
    // OpenAL keeps an error until it is read. Clearing an old one makes the check below speak for
    // these calls alone.
    alGetError();
    alGenSources(1, &voice->source);
    alGenBuffers(1, &voice->buffer);
    alBufferData(voice->buffer, AL_FORMAT_MONO16, clip.Samples().data(),
                 static_cast<ALsizei>(clip.Samples().size_bytes()), AudioClip::kRate);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(voice->buffer));
    // Dropping the voice runs its destructor, which deletes what was generated.
    if (alGetError() != AL_NO_ERROR) return nullptr;
    voices->live.push_back(voice->source);
    return voice;
}

AudioVoice::~AudioVoice() {
    std::erase(voices->live, source);
    std::erase(voices->held, source);
    // The source goes first, because OpenAL refuses to delete a buffer that a source still uses.
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
}

void AudioVoice::Tune(float gain, float pitch, bool loop) {
    alSourcef(source, AL_GAIN, pitch > kLowestPitch ? std::clamp(gain, 0.0f, 1.0f) : 0);
    alSourcef(source, AL_PITCH, std::max(pitch, kLowestPitch));
    alSourcei(source, AL_LOOPING, loop);
}

void AudioVoice::PlayFrom(float seconds) {
    alSourcef(source, AL_SEC_OFFSET, seconds);
    if (!voices->holding) return alSourcePlay(source);
    // Listed once only: playing a source that already plays would restart it.
    if (std::ranges::find(voices->held, source) == voices->held.end()) voices->held.push_back(source);
}

}  // namespace kv
