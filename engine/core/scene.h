// Scenes: named sets of root objects, built by registered functions; one is active at a time,
// beside the persistent scene that keeps DontDestroyOnLoad objects.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<std::unique_ptr<GameObject>>& GetRootGameObjects() const { return roots_; }

  private:
    friend class World;
    friend class Transform;
    friend class SceneManager;
    friend GameObject& CreateGameObject(std::string, Transform*);
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// A load running in the background: progress climbs to 0.9 and holds there until activation
// is allowed; the switch then happens at the end of a frame and progress becomes 1.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    void completed(std::function<void(AsyncOperation&)> callback) {
        on_completed_ = std::move(callback);
    }

  private:
    friend class SceneManager;
    std::string scene_name_;
    float progress_ = 0;
    bool done_ = false;
    std::function<void(AsyncOperation&)> on_completed_;
};

class SceneManager {
  public:
    using BuildFunction = std::function<void(Scene&)>;

    // The registry: every scene the game can load, by name.
    static void Register(const std::string& name, BuildFunction build);
    static bool IsRegistered(const std::string& name);

    // Throws std::invalid_argument for an unregistered name. The switch happens at the end
    // of the current frame (at once when no frame is running).
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene();
    static void DontDestroyOnLoad(GameObject& root);
    // The active scene and the persistent one, in that order.
    static std::vector<Scene*> LoadedScenes();

    // Frames a background load takes to reach 0.9; tests may shorten it.
    static inline int async_load_frames = 6;

  private:
    friend class World;
    explicit SceneManager(class World& world) : world_(world) {}
    void Step();          // advances background loads
    void ApplyPending();  // end of frame: performs a requested switch
    void Switch(const std::string& name);

    World& world_;
    std::map<std::string, BuildFunction> registry_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pending_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
};

// Active objects of the loaded scenes, searched depth-first.
template <class T>
T* FindObjectOfType() {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (const auto& root : scene->GetRootGameObjects())
            if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
}

GameObject* FindWithTag(std::string_view tag);
// The first active object of that name in the loaded scenes, in tree order.
GameObject* Find(std::string_view name);

}  // namespace engine
