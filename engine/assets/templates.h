// Templates: named build functions for the objects the game makes at run time, and the
// references that name them.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"

namespace engine {

// Builds one copy under `parent` (a root of the active scene when null) and returns its root.
using TemplateBuild = std::function<GameObject&(Transform* parent)>;

class Templates {
  public:
    // A key registered again is replaced. An empty build function is refused.
    static void Register(std::string key, TemplateBuild build);
    static bool IsRegistered(const std::string& key);
};

// Builds a copy of a registered template; it wakes once it is complete. Throws
// std::invalid_argument naming an unregistered key.
GameObject& Instantiate(const std::string& key, Transform* parent = nullptr);

struct AssetReference {
    std::string key;
    // Non-empty and registered.
    bool RuntimeKeyIsValid() const;
};

}  // namespace engine
