// The template registry's static face, and building copies of templates.
#include "engine/assets/templates.h"

#include <stdexcept>

#include "engine/assets/assets_system.h"

namespace engine {

// Forwards registration and lookup to the current AssetsSystem and builds copies from what it
// holds. Register and Instantiate throw without a world.
void Templates::Register(std::string key, TemplateBuild build) {
    AssetsSystem::Current().Register(std::move(key), std::move(build));
}

bool Templates::IsRegistered(const std::string& key) {
    // Exists comes first because Current throws when there is no world.
    return AssetsSystem::Exists() && AssetsSystem::Current().Find(key) != nullptr;
}

GameObject& Instantiate(const std::string& key, Transform* parent) {
    const TemplateBuild* build = AssetsSystem::Current().Find(key);
    if (!build) throw std::invalid_argument("Unknown template: \"" + key + "\"");
    // Held until the build has returned the finished root.
    World::BuildScope scope(World::Current());
    return (*build)(parent);
}

bool AssetReference::RuntimeKeyIsValid() const {
    return !key.empty() && Templates::IsRegistered(key);
}

}  // namespace engine
