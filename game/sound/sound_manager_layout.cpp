// The sound manager and its register: every effect by name, and the background music.

#include "game/sound/sound_manager_layout.h"

#include "engine/core/game_object.h"
#include "game/art/art_library.h"
#include "game/sound/sound_manager.h"
#include "game/sound/sound_register.h"

namespace {

// Ties a clip's name in the art library to the id the game plays it by.
struct NamedSound {
    const char* name;
    AudioEnums::SoundId id;
};
// A new effect needs a row here besides its enum value; without one its id has no clip from this
// builder and stays silent. The music is not in the table and is fetched separately below.
constexpr NamedSound kSounds[] = {
    {"Fx_Touch_Button", AudioEnums::SoundId::Fx_Touch_Button},
    {"Fx_UnBox", AudioEnums::SoundId::Fx_UnBox},
    {"Fx_Purchase_Coin_Completed", AudioEnums::SoundId::Fx_Purchase_Coin_Completed},
    {"Fx_Sword_Woosh", AudioEnums::SoundId::Fx_Sword_Woosh},
    {"Fx_Hit_Body", AudioEnums::SoundId::Fx_Hit_Body},
    {"Fx_Dead", AudioEnums::SoundId::Fx_Dead},
    {"Fx_Wear_Equipment", AudioEnums::SoundId::Fx_Wear_Equipment},
    {"Fx_Craft_item", AudioEnums::SoundId::Fx_Craft_item},
    {"Fx_Merge", AudioEnums::SoundId::Fx_Merge},
    {"Fx_Coin", AudioEnums::SoundId::Fx_Coin},
    {"Fx_Diamond", AudioEnums::SoundId::Fx_Diamond},
    {"Fx_Notice_Boss", AudioEnums::SoundId::Fx_Notice_Boss},
    {"Fx_Monster_Attack", AudioEnums::SoundId::Fx_Monster_Attack},
};

}  // namespace

SoundManager& BuildSoundManager() {
    engine::GameObject& object = engine::CreateGameObject("SoundManager");
    // The manager goes on the object before the register, which looks for a manager when it is
    // enabled.
    auto& manager = object.AddComponent<SoundManager>();
    manager._IsPersistent = true;
    auto& sounds = object.AddComponent<SoundRegister>();
    // A clip the library does not have is left out, so its id is silent and start-up goes on. The
    // lists must be filled before the register's OnEnable, which hands over what they hold at that
    // moment.
    for (const NamedSound& sound : kSounds)
        if (auto clip = ArtLibrary::GetSound(sound.name))
            sounds.soundItems.push_back(SoundProperties{sound.id, clip});
    if (auto music = ArtLibrary::GetSound("Background"))
        sounds.musicItems.push_back(MusicProperties{AudioEnums::MusicId::Background, music});
    // Keeps the clips with the manager even if the register is disabled.
    sounds.IsAutomaticClear = false;
    return manager;
}
