#include "vehicles/EngineSoundManager.h"

#include "model/GameManager.h"
#include "model/Sound.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "vehicles/WheelVehicle.h"

namespace kv::VehicleBehaviour {
namespace {

constexpr float kVolume = 0.2f;
constexpr float kMinPitch = 0.7f;
constexpr float kFlatoutSpeed = 100;  ///< Metres a second that raise the pitch by 1.
constexpr float kPitchSpeed = 0.05f;  ///< The share of the way to the wanted pitch, each frame.

}  // namespace

void EngineSoundManager::OnCreate() {
    vehicle = Object().Get<WheelVehicle>();
    source = Object().Add<AudioSource>();
    source->volume = Sound::Volume() * kVolume;
}

void EngineSoundManager::Update() {
    if (!source || !vehicle) return;
    if (GameManager::Pause()) return source->Pause();

    const auto holds = [this](AudioName name) { return source->Clip() == Sound::GetClip(name); };
    const auto play = [this](AudioName name) {
        source->SetClip(Sound::GetClip(name));
        // Restarting it each time it ends would leave a gap of up to a frame.
        source->loop = name == AudioName::car_engine_rolling;
        source->Play();
    };
    if (vehicle->handbrake) {
        if (holds(AudioName::car_engine_rolling)) play(AudioName::truck_engine_stoping);
    } else if (!source->Clip() || holds(AudioName::truck_engine_stoping)) {
        play(AudioName::car_engine_starting);
        source->pitch = 1;
    } else if (!source->IsPlaying()) {
        play(AudioName::car_engine_rolling);
    }
    if (holds(AudioName::car_engine_rolling)) {
        source->pitch = Lerp(source->pitch, kMinPitch + vehicle->speed / kFlatoutSpeed, kPitchSpeed);
    }
}

void EngineSoundManager::OnDestroy() {
    if (source) source->Destroy();
}

}  // namespace kv::VehicleBehaviour
