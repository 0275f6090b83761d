// Offers a scene's clips to the sound manager while enabled.
#include "game/sound/sound_register.h"

#include "game/sound/sound_manager.h"

// Hands over the lists as they stand now; items added later are not offered until the next enable.
void SoundRegister::OnEnable() {
    SoundManager* manager = SoundManager::InstanceAwake();
    if (!manager) return;
    for (const auto& item : soundItems) manager->RegisterSound(item);
    for (const auto& item : musicItems) manager->RegisterMusic(item);
}

void SoundRegister::OnDisable() {
    if (IsAutomaticClear) Clear();
}

// Takes back one entry for each item, the reverse of OnEnable, and leaves clips from other
// registers in place.
void SoundRegister::Clear() {
    SoundManager* manager = SoundManager::InstanceAwake();
    if (!manager) return;
    for (const auto& item : soundItems) manager->RemoveSound(item);
    for (const auto& item : musicItems) manager->RemoveMusic(item);
}
