// The world: owns every engine-wide state (scenes, time, the update list, routines and the
// other systems) and runs one frame in a fixed order. Tests make a fresh World per test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/index_set.h"
#include "engine/core/scene.h"
#include "engine/routine/scheduler.h"

namespace engine {

struct WorldOptions {
    uint32_t seed = 0;
    std::filesystem::path data_dir;  // empty: the default data folder
    bool echo_log = true;
    // The files the game writes whole in the data folder (the engine's own aside), whose temp
    // files a start clears when a crash left them.
    std::vector<std::string> data_files = {};
};

// A system the world steps at a fixed point of the frame. The engine's own systems (tweens,
// physics, animation, assets, preferences, ...) are added by the world itself.
class FrameSystem {
  public:
    virtual ~FrameSystem() = default;
    virtual void BeginFrame() {}       // 1: after time advanced: input latch
    virtual void Contacts() {}         // 2: trigger contacts
    virtual void AfterUpdate() {}      // 4: normal-phase tweens (routines follow)
    virtual void Animate() {}          // 5: animators and finished asynchronous loads
    virtual void AfterLateUpdate() {}  // 6: late-phase tweens
    virtual void EndOfFrame() {}       // 7: after the destroy queue (preferences flush)
};

class World {
  public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    // One frame of `delta` seconds of real time.
    void Tick(float delta);
    bool InFrame() const { return in_frame_; }

    // Objects built inside a scope wake together when the outermost scope ends.
    class BuildScope {
      public:
        explicit BuildScope(World& world) : world_(world), first_(world.BeginBuild()) {}
        ~BuildScope() { world_.EndBuild(first_); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        World& world_;
        size_t first_;  // where this build's components start in the wake list
    };

    const WorldOptions& options() const { return options_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }

    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Calls OnApplicationPause on every active behaviour; a quit is a pause first.
    void SendApplicationPause(bool paused);
    void ForEachActiveBehaviour(const std::function<void(Behaviour&)>& visit);

    // True the first time this object's hook throws in this world (see hook_guard.h).
    bool FirstHookError(int object_id, std::string_view hook);

    // Internal to the object model.
    void ComponentAdded(Component& component);
    void ObjectActivated(GameObject& object);
    void ObjectDeactivated(GameObject& object);
    void BehaviourEnabledChanged(Behaviour& behaviour);
    void MarkForDestroy(GameObject& object, float delay);
    void MarkForDestroy(Component& component);
    void DestroyScene(Scene& scene);
    // Called by a behaviour's default Update or LateUpdate: that pass leaves it out from now on.
    enum class Pass { Update, LateUpdate };
    void SkipPass(const Behaviour& b, Pass pass);
    // How many sibling entries destruction has compared so far while unlinking objects: a
    // count that tells a linear teardown of a crowded parent from a square one.
    size_t siblingsSearched() const { return siblings_searched_; }

  private:
    size_t BeginBuild();
    void EndBuild(size_t first);
    void WakePending(size_t first);
    void Wake(Component& component);
    void Unregister(Behaviour& behaviour);
    void FlushDestroyQueue();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void TearDown(Behaviour& b);
    void CompactBehaviours();
    void RunStarts();
    static Behaviour* AsBehaviour(Component* component);  // null for other components
    // The update list: each behaviour with what the frame's passes need to know of it.
    struct Registered {
        Behaviour* behaviour = nullptr;
        bool live = false;  // enabled, on an active object
        bool started = false;
        bool update = true;  // false once it is known to have nothing to do in that pass
        bool late_update = true;
    };
    void UpdateLive(const Behaviour& b);
    // Puts an entry in or out of the passes' sets after one of its flags changed.
    void Refresh(size_t index);
    // The behaviour of this entry if it has (or has not yet) started and gets its hooks now.
    static Behaviour* Runs(const Registered& entry, bool started);
    template <class Hook>
    void RunOnSystems(Hook hook);

    static World* current_;

    WorldOptions options_;
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    std::vector<Registered> behaviours_;
    // The entries each pass calls now (live, started, with something to do), so the passes
    // step over idle pooled effects without reading them.
    IndexSet updating_;
    IndexSet late_updating_;
    size_t to_start_ = 0;  // entries live and not yet started
    bool behaviours_have_holes_ = false;
    size_t siblings_searched_ = 0;
    std::vector<Ref<Component>> pending_wakes_;
    int build_depth_ = 0;
    bool waking_ = false;
    std::vector<Ref<GameObject>> destroy_queue_;
    std::vector<Ref<Component>> component_destroy_queue_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        float time_left;
    };
    std::vector<DelayedDestroy> delayed_destroys_;
    bool in_frame_ = false;
    std::vector<std::pair<int, std::string_view>> hook_errors_;  // hook names are literals
};

}  // namespace engine
