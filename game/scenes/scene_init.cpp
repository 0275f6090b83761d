// "1.Scene-Init": the managers that live for the whole run (content, events, sound, the
// loading screen), then a hand-over to the battle.

#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"
#include "game/art/art_library.h"
#include "game/core/flow/app_manager.h"
#include "game/core/flow/loading_manager.h"
#include "game/core/flow/scene_instance.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound/sound_register.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/scene_common.h"
#include "game/ui/screen_layout.h"
#include "game/ui/ui_build.h"

namespace {

// The loading screen covers everything, so it draws above every other canvas.
constexpr int kLoadingSortingOrder = 1000;

struct NamedSound {
    const char* name;
    AudioEnums::SoundId id;
};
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

std::string& ContentFolder() {
    static std::string folder;
    return folder;
}

void BuildSoundManager() {
    engine::GameObject& object = engine::CreateGameObject("SoundManager");
    object.AddComponent<SoundManager>()._IsPersistent = true;
    auto& sounds = object.AddComponent<SoundRegister>();
    for (const NamedSound& sound : kSounds)
        if (auto clip = ArtLibrary::GetSound(sound.name))
            sounds.soundItems.push_back(SoundProperties{sound.id, clip});
    if (auto music = ArtLibrary::GetSound("Background"))
        sounds.musicItems.push_back(MusicProperties{AudioEnums::MusicId::Background, music});
    sounds.IsAutomaticClear = false;
}

void BuildLoadingScreen() {
    using engine::Color;
    engine::GameObject& object =
        UIBuild::MakeCanvas("LoadingManager", nullptr, kLoadingSortingOrder);
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    auto& loading = object.AddComponent<LoadingManager>();
    loading._CanvasGroup = &group;

    engine::Transform& root = object.transform();
    const auto white = ArtLibrary::WhiteSprite();
    auto& backdrop =
        UIBuild::MakeImage("Backdrop", root, {0, 0}, {9, 16}, white, Color::FromHex("#141a26"));
    backdrop.raycastTarget = true;  // nothing behind it takes a touch while it shows
    UIBuild::MakeText("Title", root, {0, 2.7f}, {8, 1.2f}, "Brindlemoor", 0.9f, true,
                      Color::FromHex("#ffe7a3"));
    if (auto hero = ArtLibrary::GetFrame("hero", "idle"))
        UIBuild::MakeImage("Hero", root, {0, 0.1f}, hero->worldSize() * 2.0f, hero);
    UIBuild::MakeImage("BarFrame", root, {0, -2.0f}, {6.2f, 0.5f}, white,
                       Color::FromHex("#39425a"));
    auto& bar = UIBuild::MakeImage("BarFill", root, {0, -2.0f}, {6, 0.34f}, white,
                                   Color::FromHex("#f2c14e"));
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.fillAmount = 0;
    loading.image_process_bar_loading = &bar;
    loading.UILoadingInformation = &UIBuild::MakeText("Information", root, {0, -2.9f}, {8, 0.6f},
                                                      "", 0.34f, false, Color::FromHex("#c9d2e3"));
}

}  // namespace

void SetSceneInitContentFolder(const std::string& folder) {
    ContentFolder() = folder;
}

void BuildSceneInit(engine::Scene&) {
    // The dispatcher comes first: every later manager may register a listener as it wakes.
    engine::CreateGameObject("ActionEventDispatcher")
        .AddComponent<ActionEventDispatcher>()
        ._IsPersistent = true;
    auto& app = engine::CreateGameObject("AppManager").AddComponent<AppManager>();
    app._IsPersistent = true;
    app.content_folder = ContentFolder();
    BuildSoundManager();
    BuildLoadingScreen();
    BuildCamera();
    engine::CreateGameObject("SceneInstance").AddComponent<SceneInstance>().SceneId =
        SceneEnum::SceneId::Scene_Dev;
}
