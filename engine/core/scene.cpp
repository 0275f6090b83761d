/*
 * Switches scenes and finds objects, working on the scene manager of the current World, which must
 * exist. A LoadScene during a frame leaves its name in pending_, and ApplyPending does the switch
 * at the frame's end; outside a frame it happens at once. Background loads gain progress in Step
 * and are switched to in ApplyPending. Both ways end in Switch, which destroys the active scene
 * before it builds the next.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.h"

namespace engine {

Scene::~Scene() = default;

namespace {
SceneManager& Manager() {
    return World::Current().scenes();
}

// The first active object in tree order that `matches`, skipping those about to be destroyed.
template <class Match>
GameObject* FindActive(GameObject& object, const Match& matches) {
    if (!object.activeInHierarchy()) return nullptr;
    // A marked object is passed over, but its children are still searched and tested on their own.
    if (matches(object) && !object.IsMarkedForDestroy()) return &object;
    for (const auto& child : object.children())
        if (GameObject* found = FindActive(*child, matches)) return found;
    return nullptr;
}

template <class Match>
GameObject* FindActiveInScenes(const Match& matches) {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (const auto& root : scene->GetRootGameObjects())
            if (GameObject* found = FindActive(*root, matches)) return found;
    return nullptr;
}
}  // namespace

void SceneManager::Register(const std::string& name, BuildFunction build) {
    Manager().registry_[name] = std::move(build);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return Manager().registry_.count(name) > 0;
}

void SceneManager::LoadScene(const std::string& name) {
    SceneManager& self = Manager();
    if (!self.registry_.count(name)) throw std::invalid_argument("Unknown scene: \"" + name + "\"");
    // Mid-frame, a switch would free objects whose hooks are running. A second request in the same
    // frame replaces the first.
    if (self.world_.InFrame())
        self.pending_ = name;
    else
        self.Switch(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    SceneManager& self = Manager();
    if (!self.registry_.count(name)) throw std::invalid_argument("Unknown scene: \"" + name + "\"");
    auto operation = std::make_shared<AsyncOperation>();
    operation->scene_name_ = name;
    self.loads_.push_back(operation);
    return operation;
}

Scene& SceneManager::GetActiveScene() {
    return *Manager().active_;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    SceneManager& self = Manager();
    return {self.active_.get(), self.persistent_.get()};
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    SceneManager& self = Manager();
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    Scene* from = root->scene();
    if (from == self.persistent_.get()) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [&](auto& p) { return p.get() == root; });
    if (it == from->roots_.end()) return;
    // Moved out first: erasing a slot that still owned the tree would free it.
    self.persistent_->roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    root->SetScene(self.persistent_.get());
}

void SceneManager::Step() {
    // 6 frames give steps of 0.15; max keeps a setting of 0 from dividing by zero.
    const float step = 0.9f / static_cast<float>(std::max(async_load_frames, 1));
    for (auto& load : loads_) {
        if (load->progress_ < 0.9f) load->progress_ = std::min(0.9f, load->progress_ + step);
    }
}

void SceneManager::ApplyPending() {
    // A scene may ask for another while it is built; follow a short chain of such requests.
    for (int hops = 0; hops < 8 && !pending_.empty(); ++hops) {
        std::string name = std::move(pending_);
        // Emptied before Switch, since the build may set it again; a ninth request in the chain
        // stays for the next frame's end.
        pending_.clear();
        Switch(name);
    }
    for (size_t i = 0; i < loads_.size();) {
        auto load = loads_[i];
        if (load->progress_ >= 0.9f && load->allowSceneActivation) {
            // Erased before the switch, while the local pointer keeps the operation alive; i stays
            // put, as the next load has moved into its place.
            loads_.erase(loads_.begin() + static_cast<long>(i));
            Switch(load->scene_name_);
            load->progress_ = 1;
            load->done_ = true;
            if (load->on_completed_) load->on_completed_(*load);
        } else {
            ++i;
        }
    }
}

void SceneManager::Switch(const std::string& name) {
    // Destroyed while still active_, so its last hooks get it from GetActiveScene.
    if (active_) world_.DestroyScene(*active_);
    active_ = std::make_unique<Scene>(name);
    World::BuildScope scope(world_);
    registry_.at(name)(*active_);
    active_->loaded_ = true;
}

GameObject* FindWithTag(std::string_view tag) {
    return FindActiveInScenes([tag](const GameObject& object) { return object.CompareTag(tag); });
}

GameObject* Find(std::string_view name) {
    return FindActiveInScenes([name](const GameObject& object) { return object.name == name; });
}

}  // namespace engine
