// Tests look objects up by the names the layouts give them, shown or hidden alike.
#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

inline engine::GameObject* FindNamed(engine::GameObject& object, std::string_view name) {
    if (object.name == name) return &object;
    for (const auto& child : object.children())
        if (engine::GameObject* found = FindNamed(*child, name)) return found;
    return nullptr;
}

// The first object of that name in the loaded scenes.
inline engine::GameObject* FindNamedInScenes(std::string_view name) {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (const auto& root : scene->GetRootGameObjects())
            if (engine::GameObject* found = FindNamed(*root, name)) return found;
    return nullptr;
}
