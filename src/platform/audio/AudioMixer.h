#pragma once

#include <string_view>

namespace kv {

class Fields;

/// The mixer's channels.
enum class AudioGroup { World, Interface };

constexpr std::string_view EnumNames(AudioGroup) {
    return "World Interface";
}

/// A gain from 0 to 1 for each group. Authored in place: `{"world": 0, "interface": 1}`.
struct AudioSnapshot {
    float world = 1;
    float interface = 1;

    void Describe(Fields& fields);
};

/// The one mixer that every source plays through. It starts with all gains at 1.
namespace AudioMixer {

/// Blends from the present gains over unscaled time, so that it also works in a paused game.
void TransitionTo(const AudioSnapshot& snapshot, float seconds);
[[nodiscard]] float Gain(AudioGroup group);

}  // namespace AudioMixer

}  // namespace kv
