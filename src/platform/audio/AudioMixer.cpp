/*
 * Keeps one blend between two gain snapshots and works out the gains from the unscaled clock
 * whenever they are asked for, so no update per frame is needed.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

struct Transition {
    AudioSnapshot from;
    AudioSnapshot to;
    float start = 0;  ///< Unscaled time.
    float seconds = 0;
};

ProcessState<Transition> transition;

AudioSnapshot PresentGains() {
    const auto& [from, to, start, seconds] = *transition;
    // A blend of zero seconds, as at start-up, counts as finished and is never divided by.
    const float t = seconds > 0 ? (Time::Unscaled() - start) / seconds : 1;
    return {Lerp(from.world, to.world, t), Lerp(from.interface, to.interface, t)};
}

}  // namespace

void AudioSnapshot::Describe(Fields& fields) {
    fields("world", world);
    fields("interface", interface);
}

// The present gains become the new start, so a blend that is interrupted goes on without a jump.
void AudioMixer::TransitionTo(const AudioSnapshot& snapshot, float seconds) {
    *transition = {PresentGains(), snapshot, Time::Unscaled(), seconds};
}

float AudioMixer::Gain(AudioGroup group) {
    const AudioSnapshot gains = PresentGains();
    return group == AudioGroup::World ? gains.world : gains.interface;
}

}  // namespace kv
