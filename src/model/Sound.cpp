/*
 * Hands sound requests to the ISoundPlayer that is published at the moment of the call, and turns
 * an AudioName into a resource path. The player is looked up anew each time and never kept here,
 * so it may come and go between calls. Path needs no player at all.
 */
#include "model/Sound.h"

#include <array>

#include "platform/core/Published.h"

namespace kv::Sound {
namespace {

// Indexed by the value of AudioName, so both orders must match. The size is counted up to
// ride_valkyries: a name added after that one would not be counted. One string too many does not
// compile, but one too few leaves a null pointer at the end.
constexpr std::array<const char*, kAudioNameCount> kNames = {"clear",
                                                             "click_1",
                                                             "click_2",
                                                             "click_3",
                                                             "close_menu_0",
                                                             "connect",
                                                             "drop_back",
                                                             "fail_3",
                                                             "hit",
                                                             "play_2",
                                                             "rotate",
                                                             "switch_5",
                                                             "switch_6",
                                                             "take_photo",
                                                             "Boost",
                                                             "car_engine_rolling",
                                                             "car_engine_starting",
                                                             "truck_engine_rolling",
                                                             "truck_engine_starting",
                                                             "truck_engine_stoping",
                                                             "helicopter",
                                                             "ride_valkyries"};

}  // namespace

void Play(AudioName name, float volumeScale) {
    if (ISoundPlayer* player = Published<ISoundPlayer>::Get()) player->PlayAudio(name, volumeScale);
}

std::shared_ptr<AudioClip> GetClip(AudioName name) {
    const ISoundPlayer* player = Published<ISoundPlayer>::Get();
    return player != nullptr ? player->GetClip(name) : nullptr;
}

float Volume() {
    const ISoundPlayer* player = Published<ISoundPlayer>::Get();
    return player != nullptr ? player->SoundVolume() : 1;
}

// AudioName::connect has the value 5, so it takes kNames[5] and gives "Sounds/connect". A value
// outside the table makes at() throw.
std::string Path(AudioName name) {
    return std::string("Sounds/") + kNames.at(static_cast<std::size_t>(name));
}

}  // namespace kv::Sound
