// The template registry and the queue of asynchronous loads.
#include "engine/assets/assets_system.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// Keeps build functions by key and runs queued loads against them. Queue only appends a request;
// Animate later passes each due one to Complete, which looks up the template, builds the copy
// through Instantiate and gives it to the callback. The constructor publishes the object in
// instance_, which Current hands out, and resets the static load settings so that a new world does
// not inherit them.
AssetsSystem::AssetsSystem() {
    instance_ = this;
    Assets::latency_frames = 1;
    Assets::fail_all = false;
    requests_.reserve(16);
}

AssetsSystem::~AssetsSystem() {
    // A newer system may have taken over instance_, so only the system's own pointer is cleared.
    if (instance_ == this) instance_ = nullptr;
}

AssetsSystem& AssetsSystem::Current() {
    if (!instance_) throw std::logic_error("No World exists: templates live in a world");
    return *instance_;
}

void AssetsSystem::Register(std::string key, TemplateBuild build) {
    if (key.empty()) throw std::invalid_argument("Templates::Register: empty key");
    if (!build) throw std::invalid_argument("Templates::Register: no build for \"" + key + "\"");
    templates_[std::move(key)] = std::move(build);
}

const TemplateBuild* AssetsSystem::Find(const std::string& key) const {
    const auto it = templates_.find(key);
    return it == templates_.end() ? nullptr : &it->second;
}

void AssetsSystem::Queue(Request request) {
    requests_.push_back(std::move(request));
}

void AssetsSystem::Animate() {
    // Callbacks may start more loads; those are due on a later frame and wait in the list.
    const int64_t frame = Time::frameCount();
    const size_t count = requests_.size();
    for (size_t i = 0; i < count; ++i) {
        if (requests_[i].due_frame < 0 || requests_[i].due_frame > frame) continue;
        // Moved to a local because the callback may queue a load, and the growing vector could
        // then move its elements.
        Request request = std::move(requests_[i]);
        requests_[i].due_frame = -1;  // done: removed below
        Complete(request);
    }
    // Erasing waits until after the loop so the indices stay valid.
    std::erase_if(requests_, [](const Request& r) { return r.due_frame < 0; });
}

void AssetsSystem::Complete(Request& request) {
    // A parent that was asked for but is gone drops the load without a callback; otherwise the
    // copy would turn up as a root.
    if (request.has_parent && (!request.parent || request.parent->IsMarkedForDestroy())) return;
    const TemplateBuild* build = Find(request.key);
    if (!build || Assets::fail_all) {
        Log("Assets: loading \"" + request.key + "\" failed");
        return;
    }
    Transform* parent = request.has_parent ? &request.parent->transform() : nullptr;
    GameObject& made = Instantiate(request.key, parent);
    if (request.callback) request.callback(&made);
}

}  // namespace engine
