#pragma once

#include <memory>
#include <string>

namespace kv {

class AudioClip;

enum class AudioName {
    clear,
    click_1,
    click_2,
    click_3,
    close_menu_0,
    connect,
    drop_back,
    fail_3,
    hit,
    play_2,
    rotate,
    switch_5,
    switch_6,
    take_photo,
    Boost,
    car_engine_rolling,
    car_engine_starting,
    truck_engine_rolling,
    truck_engine_starting,
    truck_engine_stoping,
    helicopter,
    ride_valkyries,
};
inline constexpr int kAudioNameCount = static_cast<int>(AudioName::ride_valkyries) + 1;

/// The scene's sound player, found through Published<ISoundPlayer>.
class ISoundPlayer {
public:
    /// Cuts off the sound before it.
    virtual void PlayAudio(AudioName name, float volumeScale) = 0;
    [[nodiscard]] virtual std::shared_ptr<AudioClip> GetClip(AudioName name) const = 0;
    /// The player's option, from 0 to 1.
    [[nodiscard]] virtual float SoundVolume() const = 0;

protected:
    ~ISoundPlayer() = default;
};

/// Without a sound player nothing plays, there is no clip and the volume is 1.
namespace Sound {

void Play(AudioName name, float volumeScale = 1);
[[nodiscard]] std::shared_ptr<AudioClip> GetClip(AudioName name);
[[nodiscard]] float Volume();
/// The clip's resource path.
[[nodiscard]] std::string Path(AudioName name);

}  // namespace Sound
}  // namespace kv
