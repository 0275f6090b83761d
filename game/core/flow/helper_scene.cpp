// The start rule.
#include "game/core/flow/helper_scene.h"

#include <string>

#include "engine/core/scene.h"
#include "game/core/flow/scene_enum.h"

void Helper::LoadScene() {
    const std::string start(SceneEnum::GetKey(SceneEnum::SceneId::Scene_Init));
    // Loading the active scene again would start it a second time.
    if (engine::SceneManager::GetActiveScene().name() == start) return;
    // An unregistered start scene leaves the current one running.
    if (engine::SceneManager::IsRegistered(start)) engine::SceneManager::LoadScene(start);
}
