// Start-up of the whole game, in the order the game needs: save, content, art, registries,
// then the first scene.

#include "game/scenes/game_scenes.h"
#include "game/ads/ads_state.h"

#include "engine/core/scene.h"
#include "game/art/art_library.h"
#include "game/core/flow/app_manager.h"
#include "game/core/flow/helper_scene.h"
#include "game/core/flow/scene_enum.h"
#include "game/core/save/save_clock.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/state/game_state.h"

// Ties each scene's key to the function that builds it. StartGame calls this before it loads the
// first scene.
void RegisterGameScenes() {
    using Id = SceneEnum::SceneId;
    engine::SceneManager::Register(std::string(SceneEnum::GetKey(Id::Scene_Init)), BuildSceneInit);
    engine::SceneManager::Register(std::string(SceneEnum::GetKey(Id::Scene_Loading)),
                                   BuildSceneLoading);
    engine::SceneManager::Register(std::string(SceneEnum::GetKey(Id::Scene_Dev)), BuildBattleScene);
    engine::SceneManager::Register(std::string(SceneEnum::GetKey(Id::Scene_Empty)),
                                   BuildSceneEmpty);
}

// Returns at the first content or art failure, before any scene is registered or loaded.
engine::Result<void> StartGame(const std::string& content_folder) {
    // A new game, whatever an earlier one in this process left behind.
    game_state.Reset();
    ads_state.Reset();
    SaveGame::Load();
    // Reads the time of the last save, so the save has to be loaded first.
    SaveClock::Begin(UserData::Instance.last_save_time);
    SaveGame::CheckFolder();
    const std::string data_folder = content_folder + "/data";
    if (engine::Result<void> loaded = AppManager::LoadGameData(data_folder); !loaded)
        return {"data/" + loaded.error};
    // Needs both sides in place: the loaded save and the content it is fitted to.
    UserData::Instance.FitToData(AppManager::Data());
    if (engine::Result<void> loaded = ArtLibrary::Load(content_folder); !loaded) return loaded;
    SetSceneInitContentFolder(data_folder);
    RegisterGameScenes();
    RegisterGameTemplates();
    // Comes last because scene builders use what was prepared above: the dialog frames, for
    // example, read AppManager::Data and take sprites from ArtLibrary while they are built.
    Helper::LoadScene();
    return {};
}
