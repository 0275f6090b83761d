// The static shortcuts to the sound manager.
#include "game/sound/sound_manager.h"

// The manager is looked up afresh on every call, so callers need not keep a pointer to it. A sound
// asked for without a manager is dropped, not queued.
void SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId soundId) {
    if (SoundManager* manager = SoundManager::InstanceAwake()) manager->PlaySound(soundId);
}

// Returning does not mean the music has started: the manager fades the old clip out first.
void SoundManagerExtension::PlayAudioMusic(AudioEnums::MusicId musicId, bool IsLoop, bool IsReset,
                                           bool IsAnalyze) {
    if (SoundManager* manager = SoundManager::InstanceAwake())
        manager->PlayMusic(musicId, IsLoop, IsReset, IsAnalyze);
}

// Reaches the registered SoundComponents as well as the manager's own effect source.
void SoundManagerExtension::SetVolumeSound(float value, bool is_use_animation) {
    if (SoundManager* manager = SoundManager::InstanceAwake())
        manager->SetVolumeSound(value, is_use_animation);
}

void SoundManagerExtension::SetVolumeMusic(float value, bool is_use_animation) {
    if (SoundManager* manager = SoundManager::InstanceAwake())
        manager->SetVolumeMusic(value, is_use_animation);
}

void SoundManagerExtension::SetStateSound(bool is_enable) {
    if (SoundManager* manager = SoundManager::InstanceAwake()) manager->SetStateSound(is_enable);
}

// Touches the music source only; the registered components follow the effects switch.
void SoundManagerExtension::SetStateMusic(bool is_enable) {
    if (SoundManager* manager = SoundManager::InstanceAwake()) manager->SetStateMusic(is_enable);
}

// Without a manager the component is not remembered, so it has to register again once there is
// one.
void SoundManagerExtension::RegisterSoundComponent(SoundComponent* component) {
    if (SoundManager* manager = SoundManager::InstanceAwake())
        manager->RegisterSoundComponent(component);
}

// SoundComponent::Remove does not come through here; it asks SoundManager::Instance directly.
void SoundManagerExtension::RemoveSoundComponent(SoundComponent* component) {
    if (SoundManager* manager = SoundManager::InstanceAwake())
        manager->RemoveSoundComponent(component);
}
