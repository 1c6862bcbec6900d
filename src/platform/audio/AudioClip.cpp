/*
 * Converts a clip between its stored bytes and 16-bit samples in memory. Decode and Encode mirror
 * each other, so a change of layout in one needs the same change in the other.
 */
#include "platform/audio/AudioClip.h"

#include "platform/storage/DataNode.h"
#include "platform/storage/Resources.h"

namespace kv {

// One byte that tells whether the clip is seamless, then little-endian samples.

std::shared_ptr<AudioClip> AudioClip::Decode(const Resource& resource) {
    const Bytes& bytes = resource.bytes;
    // The flag byte makes a valid size odd, and one sample makes it at least 3. So 5 bytes hold 5
    // / 2 = 2 samples.
    if (resource.kind != "clip" || bytes.size() < 3 || bytes.size() % 2 == 0) {
        throw DataError(resource.FileName() + ": not a sound clip");
    }
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(bytes[2 * i + 1] | bytes[2 * i + 2] << 8);
    }
    return std::make_shared<AudioClip>(std::move(samples), bytes[0] != 0);
}

Bytes AudioClip::Encode() const {
    Bytes bytes{seamless};
    bytes.reserve(1 + 2 * samples.size());
    for (const std::int16_t sample : samples) {
        bytes.push_back(static_cast<std::uint8_t>(sample));
        bytes.push_back(static_cast<std::uint8_t>(sample >> 8));
    }
    return bytes;
}

}  // namespace kv
