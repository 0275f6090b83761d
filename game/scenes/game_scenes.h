// Start-up of the whole game: the save, the content, the art, then every template and scene,
// and the first scene. Both front ends (window and headless) start the game through here.
#pragma once

#include <string>

#include "engine/core/result.h"

namespace engine {
class Scene;
}

// The scene builders, each in its own file.
void BuildSceneInit(engine::Scene& scene);
void BuildSceneLoading(engine::Scene& scene);
void BuildBattleScene(engine::Scene& scene);
void BuildSceneEmpty(engine::Scene& scene);

// Where AppManager of "1.Scene-Init" reads the game data from (content/data).
void SetSceneInitContentFolder(const std::string& folder);

// Registers the four scenes and every template (needs the art loaded).
void RegisterGameScenes();
void RegisterGameTemplates();

// In order: sets the game state back to a new game's, reads the save into UserData::Instance, loads
// the game data and the art from `content_folder`, registers scenes and templates, and loads
// "1.Scene-Init" (whatever scene was active). Answers the fault that stops the game (nothing has
// been written then), or empty.
engine::Result<void> StartGame(const std::string& content_folder);
