/*
 * Plays short sounds through one shared source, which OnCreate takes from its own object before it
 * publishes the player for others to reach.
 */
#include "ui/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Assert.h"
#include "platform/core/Published.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "ui/PlayerOptions.h"

namespace kv {

void AudioManager::OnCreate() {
    audio = Object().Get<AudioSource>();
    KV_ASSERT(audio != nullptr);
    Published<ISoundPlayer>::Set(*this);
}

void AudioManager::PlayAudio(AudioName name, float volumeScale) {
    audio->SetClip(GetClip(name));
    // Read anew for each sound, so a changed option counts from the next one: an option of 0.5 and
    // a scale of 0.5 give 0.25.
    audio->volume = SoundVolume() * volumeScale;
    audio->Play();
}

std::shared_ptr<AudioClip> AudioManager::GetClip(AudioName name) const {
    return Resources::Load<AudioClip>(Sound::Path(name));
}

float AudioManager::SoundVolume() const {
    return PlayerOptions::Current().soundVolume;
}

}  // namespace kv
