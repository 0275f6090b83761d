// "1.Scene-Init": the managers that live for the whole run (content, events, sound, the
// loading screen), then a hand-over to the battle.

#include "engine/core/scene.h"
#include "game/core/flow/app_manager.h"
#include "game/core/flow/scene_instance.h"
#include "game/core/state/game_state.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/loading_screen_layout.h"
#include "game/scenes/scene_common.h"
#include "game/sound/sound_manager_layout.h"

void SetSceneInitContentFolder(const std::string& folder) {
    game_state.content_folder = folder;
}

void BuildSceneInit(engine::Scene&) {
    // The dispatcher comes first: every later manager may register a listener as it wakes.
    engine::CreateGameObject("ActionEventDispatcher")
        .AddComponent<ActionEventDispatcher>()
        ._IsPersistent = true;
    auto& app = engine::CreateGameObject("AppManager").AddComponent<AppManager>();
    app._IsPersistent = true;
    app.content_folder = game_state.content_folder;
    BuildSoundManager();
    BuildLoadingScreen();
    BuildCamera();
    engine::CreateGameObject("SceneInstance").AddComponent<SceneInstance>().SceneId =
        SceneEnum::SceneId::Scene_Dev;
}
