// Asynchronous instantiation, and the unload hooks of asset caches.
#include "engine/assets/assets.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/assets/assets_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Assets::InstantiateAsync(const AssetReference& reference, Transform* parent,
                              std::function<void(GameObject*)> callback) {
    if (!reference.RuntimeKeyIsValid()) {
        Log("Assets: no template for key \"" + reference.key + "\"");
        return;
    }
    AssetsSystem::Request request;
    request.key = reference.key;
    request.has_parent = parent != nullptr;
    if (parent) request.parent = Ref<GameObject>(&parent->gameObject());
    // Counted from the last frame begun, so even a request made between frames waits for one.
    request.due_frame = Time::frameCount() + std::max(latency_frames, 1);
    request.callback = std::move(callback);
    AssetsSystem::Current().Queue(std::move(request));
}

namespace {

struct UnloadHooks {
    std::vector<std::pair<int, std::function<void()>>> hooks;
    int next_id = 1;
    size_t runs = 0;
};

UnloadHooks& Hooks() {
    static UnloadHooks hooks;
    return hooks;
}

}  // namespace

void Resources::UnloadUnusedAssets() {
    UnloadHooks& state = Hooks();
    ++state.runs;
    // By id, looked up each time: a hook may remove another (or itself) while the list is walked.
    std::vector<int> ids;
    ids.reserve(state.hooks.size());
    for (const auto& entry : state.hooks) ids.push_back(entry.first);
    for (int id : ids) {
        const auto it = std::find_if(state.hooks.begin(), state.hooks.end(),
                                     [id](const auto& entry) { return entry.first == id; });
        if (it == state.hooks.end()) continue;
        const std::function<void()> hook = it->second;
        hook();
    }
}

int Resources::AddUnloadHook(std::function<void()> hook) {
    if (!hook) return 0;
    UnloadHooks& state = Hooks();
    const int id = state.next_id++;
    state.hooks.emplace_back(id, std::move(hook));
    return id;
}

void Resources::RemoveUnloadHook(int id) {
    std::erase_if(Hooks().hooks, [id](const auto& entry) { return entry.first == id; });
}

size_t Resources::unload_count() {
    return Hooks().runs;
}

}  // namespace engine
