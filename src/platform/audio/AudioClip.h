#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Bytes.h"

namespace kv {

struct Resource;

/// A mono sound: a resource of the kind "clip", which the bake makes from a "sound.json".
class AudioClip {
public:
    static constexpr int kRate = 32000;  ///< Samples a second.

    AudioClip(std::vector<std::int16_t> samples, bool seamless) : samples(std::move(samples)), seamless(seamless) {}

    [[nodiscard]] static std::shared_ptr<AudioClip> Decode(const Resource& resource);
    [[nodiscard]] Bytes Encode() const;

    /// Seconds, at pitch 1.
    [[nodiscard]] float Length() const { return static_cast<float>(samples.size()) / kRate; }
    [[nodiscard]] std::span<const std::int16_t> Samples() const { return samples; }
    /// Its end runs on into its start.
    [[nodiscard]] bool IsSeamless() const { return seamless; }

private:
    std::vector<std::int16_t> samples;
    bool seamless;
};

}  // namespace kv
