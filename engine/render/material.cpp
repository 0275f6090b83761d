// Materials: named float parameters a drawing backend reads, such as how white a sprite flashes.
#include "engine/render/material.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct PropertyNames {
    std::mutex mutex;  // the audio or render thread of a backend may ask too
    std::map<std::string, int, std::less<>> ids;
    std::deque<std::string> names;  // id - 1 -> name
};

// Built on first use, so game code may ask for ids from its own static initialisers.
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyNames& registry = Names();
    std::lock_guard lock(registry.mutex);
    if (auto it = registry.ids.find(name); it != registry.ids.end()) return it->second;
    registry.names.emplace_back(name);
    const int id = static_cast<int>(registry.names.size());
    registry.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    PropertyNames& registry = Names();
    std::lock_guard lock(registry.mutex);
    if (id < 1 || id > static_cast<int>(registry.names.size())) return {};
    return registry.names[id - 1];
}

void Material::SetFloat(int id, float value) {
    auto it = std::find_if(floats_.begin(), floats_.end(), [id](auto& p) { return p.first == id; });
    if (it != floats_.end())
        it->second = value;
    else
        floats_.emplace_back(id, value);
}

float Material::GetFloat(int id) const {
    auto it = std::find_if(floats_.begin(), floats_.end(), [id](auto& p) { return p.first == id; });
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasProperty(int id) const {
    return std::any_of(floats_.begin(), floats_.end(), [id](auto& p) { return p.first == id; });
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>();
    copy->name = name;
    copy->floats_ = floats_;
    return copy;
}

}  // namespace engine
