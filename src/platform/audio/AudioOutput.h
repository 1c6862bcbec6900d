#pragma once

#include <memory>
#include <vector>

namespace kv {

class AudioClip;

enum class AudioDevice {
    Speakers,
    Loopback,  ///< Mixes only when asked to, into memory.
};

/// Where the mix goes. While nothing is open the game runs silent.
namespace AudioOutput {

/// Logs a warning when there is no such device.
void Open(AudioDevice device);
/// After the last voice has gone.
void Close();
/// The next `seconds` of the loopback device's mix: mono, at the clips' rate, from -1 to 1.
[[nodiscard]] std::vector<float> Capture(float seconds);
/// While held, every voice stands where it is, and one that starts waits; letting go plays them on.
void Hold(bool held);

}  // namespace AudioOutput

/// One clip sounding on the open device, until it is dropped.
class AudioVoice {
public:
    /// Null when no device is open or all its voices are taken.
    [[nodiscard]] static std::unique_ptr<AudioVoice> Create(const AudioClip& clip);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void Tune(float gain, float pitch, bool loop);
    void PlayFrom(float seconds);

private:
    AudioVoice() = default;

    unsigned source = 0;
    unsigned buffer = 0;
};

}  // namespace kv
