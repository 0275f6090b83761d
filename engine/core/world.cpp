/*
 * Runs the world's frame and takes behaviours through waking, starting, updating and destruction.
 * A behaviour gets an entry in behaviours_ when it joins an object and wakes at once, or when the
 * outermost build ends; Tick later starts it and updates it through two index sets. The entries
 * mirror the behaviours' own flags, so a change of enabled or active state has to reach
 * UpdateLive, and Refresh then brings the sets into line. Destruction during a frame is queued and
 * carried out near its end. Entries keep their index until CompactBehaviours closes the holes,
 * which is why the passes can walk by index while hooks add or disable behaviours.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/hook_guard.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {

World* World::current_ = nullptr;

void AddEngineSystems(World& world);  // world_systems.cpp

// The check comes before current_ is set, so a refused second world leaves the first one in place.
World::World(WorldOptions options) : scenes_(*this) {
    if (current_) throw std::logic_error("Only one World may exist at a time");
    current_ = this;
    Time::Reset();
    Random::InitState(options.seed);
    LogBuffer::Clear();
    LogBuffer::SetEcho(options.echo_log);
    behaviours_.reserve(1024);
    scenes_.active_ = std::make_unique<Scene>("Untitled");
    scenes_.active_->loaded_ = true;
    scenes_.persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    scenes_.persistent_->loaded_ = true;
    // The move waits until the seed and the echo flag have been read from the parameter.
    options_ = std::move(options);
    AddEngineSystems(*this);
}

World::~World() {
    // Objects go first, while every system they may call on is still there.
    DestroyScene(*scenes_.active_);
    DestroyScene(*scenes_.persistent_);
    FlushDestroyQueue();
    systems_.clear();
    current_ = nullptr;
}

World& World::Current() {
    if (!current_) throw std::logic_error("No World exists");
    return *current_;
}

bool World::Exists() {
    return current_ != nullptr;
}

Behaviour* World::AsBehaviour(Component* component) {
    return component && component->is_behaviour_ ? static_cast<Behaviour*>(component) : nullptr;
}

namespace {
// Hooks called from more than one place of the object model.
void CallOnEnable(Behaviour& b) {
    CallHook(b, "OnEnable", [&b] { b.OnEnable(); });
}
void CallOnDisable(Behaviour& b) {
    CallHook(b, "OnDisable", [&b] { b.OnDisable(); });
}
void CallOnDestroy(Behaviour& b) {
    CallHook(b, "OnDestroy", [&b] { b.OnDestroy(); });
}
}  // namespace

// From the entry alone: one that is not live is not even read.
Behaviour* World::Runs(const Registered& entry, bool started) {
    // With `started` false this picks entries still waiting for Start, with true those that may be
    // updated.
    return entry.live && entry.started == started ? entry.behaviour : nullptr;
}

void World::Refresh(size_t index) {
    const Registered& entry = behaviours_[index];
    const bool runs = Runs(entry, true) != nullptr;
    updating_.Set(index, runs && entry.update);
    late_updating_.Set(index, runs && entry.late_update);
}

// Compaction copies the flag along with the entry, so a skipped pass stays skipped after the
// behaviour moves to another index.
void World::SkipPass(const Behaviour& b, Pass pass) {
    if (b.registry_index_ < 0) return;
    Registered& entry = behaviours_[b.registry_index_];
    (pass == Pass::Update ? entry.update : entry.late_update) = false;
    Refresh(b.registry_index_);
}

// Keeps to_start_ equal to the number of entries that are live but not started. The early return
// on an unchanged state protects that count: enabling an unstarted behaviour twice adds 1, not 2,
// and disabling it before its Start takes the 1 away again.
void World::UpdateLive(const Behaviour& b) {
    if (b.registry_index_ < 0) return;
    Registered& entry = behaviours_[b.registry_index_];
    const bool live = b.enabled_ && b.game_object_->active_in_hierarchy_;
    if (entry.live == live) return;
    if (!entry.started) to_start_ = live ? to_start_ + 1 : to_start_ - 1;
    entry.live = live;
    Refresh(b.registry_index_);
}

template <class Hook>
void World::RunOnSystems(Hook hook) {
    for (auto& system : systems_) ((*system).*hook)();
}

void World::Tick(float delta) {
    in_frame_ = true;
    Time::Advance(delta);
    RunOnSystems(&FrameSystem::BeginFrame);
    RunOnSystems(&FrameSystem::Contacts);

    // Behaviours made during this frame's Start or Update wait for the next frame.
    const size_t count = behaviours_.size();
    RunStarts();
    // The set is asked again after each hook, so a behaviour that an earlier Update disabled is
    // passed over, and one started just above gets its first Update in this frame. npos is the
    // largest size_t, so it ends the loop too.
    for (size_t i = updating_.Next(0); i < count; i = updating_.Next(i + 1)) {
        // The pointer is copied out because the hook may add behaviours and reallocate
        // behaviours_.
        Behaviour* b = behaviours_[i].behaviour;
        CallHook(*b, "Update", [b] { b->Update(); });
    }
    RunOnSystems(&FrameSystem::AfterUpdate);
    routines_.Step(Time::deltaTime(), Time::unscaledDeltaTime(), Time::frameCount());
    scenes_.Step();
    RunOnSystems(&FrameSystem::Animate);

    // Behaviours made since the first count fall within this one, but they have not started, so
    // they are not in late_updating_ and get no LateUpdate before their Start.
    const size_t late_count = behaviours_.size();
    for (size_t i = late_updating_.Next(0); i < late_count; i = late_updating_.Next(i + 1)) {
        Behaviour* b = behaviours_[i].behaviour;
        CallHook(*b, "LateUpdate", [b] { b->LateUpdate(); });
    }
    RunOnSystems(&FrameSystem::AfterLateUpdate);

    // A delay queued during Update already loses this frame's delta: 0.05 at steps of 0.02 leaves
    // 0.03, then 0.01, and runs out on the third frame. Passing a delay of 0 to MarkForDestroy
    // keeps it from growing this list during the walk.
    for (auto& delayed : delayed_destroys_) {
        delayed.time_left -= Time::deltaTime();
        if (delayed.time_left <= 0 && delayed.object) MarkForDestroy(*delayed.object, 0);
    }
    std::erase_if(delayed_destroys_,
                  [](const DelayedDestroy& d) { return d.time_left <= 0 || !d.object; });
    // Objects marked during the frame go before a scene switch, and the second flush takes what
    // the switch itself queued. Compaction follows both, so one pass closes all their holes.
    FlushDestroyQueue();
    scenes_.ApplyPending();
    FlushDestroyQueue();
    CompactBehaviours();
    RunOnSystems(&FrameSystem::EndOfFrame);
    in_frame_ = false;
}

void World::RunStarts() {
    if (to_start_ == 0) return;  // most frames: the pass would find nothing
    // Index loop: a Start may add behaviours; those start on the next frame.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = Runs(behaviours_[i], false);
        // A live behaviour that has not been woken stays counted in to_start_ and is tried again
        // next frame.
        if (b && b->awoken_) {
            // Set before the hook runs: a Start that throws is not repeated, and one that disables
            // its behaviour does not lower to_start_ a second time.
            behaviours_[i].started = true;
            Refresh(i);
            --to_start_;
            CallHook(*b, "Start", [b] { b->Start(); });
        }
    }
}

void World::ComponentAdded(Component& component) {
    if (auto* b = AsBehaviour(&component)) {
        // Registration comes before waking, so an Awake that changes the enabled state already has
        // an entry to update.
        b->registry_index_ = static_cast<int>(behaviours_.size());
        behaviours_.push_back({.behaviour = b});
        UpdateLive(*b);
    }
    // On an inactive object the component stays unwoken until ObjectActivated reaches it.
    if (!component.gameObject().activeInHierarchy()) return;
    if (build_depth_ > 0)
        pending_wakes_.emplace_back(&component);
    else
        Wake(component);
}

// Returns where this build's wakes begin in the list; hand it to the matching EndBuild. Builds
// nest, and only the outermost end wakes anything.
size_t World::BeginBuild() {
    ++build_depth_;
    return pending_wakes_.size();
}

void World::EndBuild(size_t first) {
    if (--build_depth_ > 0) return;
    // Say 3 wakes are pending and the second one's Awake builds an object with 2 components:
    // `first` is 3, entries 3 and 4 wake now, the list shrinks back to 3, and the outer loop goes
    // on with the third.
    if (waking_) {
        // A build made by an Awake: wake only what it made, now, so the rest of the outer
        // batch still wakes after the Awake that is running has finished.
        WakePending(first);
        return;
    }
    waking_ = true;
    WakePending(0);
    waking_ = false;
}

void World::WakePending(size_t first) {
    // Wakes may build more objects; those join the end of the list.
    for (size_t i = first; i < pending_wakes_.size(); ++i) {
        // Reads null when the component was destroyed while it waited.
        Component* c = pending_wakes_[i].get();
        if (c) Wake(*c);
    }
    pending_wakes_.resize(first);
}

void World::Wake(Component& component) {
    if (component.awoken_ || component.IsDestroyed()) return;
    if (!component.gameObject().activeInHierarchy()) return;
    // Set before Awake, so nothing that hook does can wake the component a second time.
    component.awoken_ = true;
    auto* b = AsBehaviour(&component);
    if (!b) return;
    CallHook(*b, "Awake", [b] { b->Awake(); });
    // Checked afresh because Awake may have disabled the behaviour or deactivated its object.
    if (b->enabled_ && b->gameObject().activeInHierarchy() && !b->IsDestroyed()) CallOnEnable(*b);
}

// active_in_hierarchy_ must already hold its new value, since UpdateLive and Wake both read it.
void World::ObjectActivated(GameObject& object) {
    // Every flag first, so the update list agrees with the object before any hook runs.
    for (const auto& c : object.components_)
        if (const Behaviour* b = AsBehaviour(c.get())) UpdateLive(*b);
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // A first activation goes through Wake, which calls OnEnable itself; later ones call
        // OnEnable alone.
        if (!c.awoken_) {
            if (build_depth_ > 0)
                pending_wakes_.emplace_back(&c);
            else
                Wake(c);
        } else if (auto* b = AsBehaviour(&c); b && b->enabled_) {
            CallOnEnable(*b);
        }
    }
}

void World::ObjectDeactivated(GameObject& object) {
    for (const auto& c : object.components_)
        if (const Behaviour* b = AsBehaviour(c.get())) UpdateLive(*b);
    // Walks by index because an OnDisable may add a component and reallocate the vector.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        auto* b = AsBehaviour(object.components_[i].get());
        if (!b) continue;
        // Deactivating the object stops its routines, while disabling a behaviour alone, in
        // BehaviourEnabledChanged, leaves them running.
        routines_.StopAll(b);
        if (b->awoken_ && b->enabled_) CallOnDisable(*b);
    }
}

void World::BehaviourEnabledChanged(Behaviour& b) {
    UpdateLive(b);
    // Before Awake no hook is due: Wake looks at enabled_ when the time comes.
    if (!b.awoken_ || !b.gameObject().activeInHierarchy()) return;
    if (b.enabled_)
        CallOnEnable(b);
    else
        CallOnDisable(b);
}

void World::MarkForDestroy(GameObject& object, float delay) {
    if (object.IsDestroyed() || object.marked_for_destroy_) return;
    if (delay > 0) {
        // The object is not marked yet, so a Destroy without delay can still take it sooner; the
        // Ref then reads null and the entry is dropped.
        delayed_destroys_.push_back({Ref<GameObject>(&object), delay});
        return;
    }
    object.marked_for_destroy_ = true;
    destroy_queue_.emplace_back(&object);
}

// A component may be queued twice; the second Ref reads null once the first has been dealt with.
void World::MarkForDestroy(Component& component) {
    if (!component.IsDestroyed()) component_destroy_queue_.emplace_back(&component);
}

void World::FlushDestroyQueue() {
    // OnDestroy may destroy more; keep going until both queues are empty.
    while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
        // The size is read on each step, so components queued by an OnDestroy in this loop are
        // handled in the same pass.
        for (size_t i = 0; i < component_destroy_queue_.size(); ++i)
            if (Component* c = component_destroy_queue_[i].get()) DestroyComponentNow(*c);
        component_destroy_queue_.clear();
        for (size_t i = 0; i < destroy_queue_.size(); ++i)
            if (GameObject* o = destroy_queue_[i].get()) DestroyNow(*o);
        destroy_queue_.clear();
    }
}

void World::DestroyScene(Scene& scene) {
    while (!scene.roots_.empty()) DestroyNow(*scene.roots_.back());
}

// A behaviour's last hooks, and out of the world's lists.
void World::TearDown(Behaviour& b) {
    // Unregister comes last because the hooks may still change the enabled state, which needs the
    // entry. A behaviour that never woke gets neither hook.
    routines_.StopAll(&b);
    if (b.awoken_ && b.enabled_ && b.gameObject().activeInHierarchy()) CallOnDisable(b);
    if (b.awoken_) CallOnDestroy(b);
    Unregister(b);
}

void World::DestroyComponentNow(Component& component) {
    if (auto* b = AsBehaviour(&component)) TearDown(*b);
    // Marked only after the hooks, so OnDestroy still finds the component alive through a Ref.
    static_cast<Object&>(component).MarkDead();
    // Fetched before the erase below, which frees the component.
    GameObject& object = component.gameObject();
    std::erase_if(object.components_,
                  [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    // The cached answers are raw pointers on which GetComponent calls IsDestroyed, so one left
    // behind would lead into freed memory.
    object.ForgetLookups();
}

void World::DestroyNow(GameObject& object) {
    if (object.IsDestroyed()) return;
    // Keeps hooks that run during the teardown from queueing the object again.
    object.marked_for_destroy_ = true;
    while (!object.children_.empty()) DestroyNow(*object.children_.back());
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (auto* b = AsBehaviour(c)) TearDown(*b);
        static_cast<Object*>(c)->MarkDead();
    }
    static_cast<Object&>(object).MarkDead();
    // OnDestroy may have added children; they go with their parent.
    while (!object.children_.empty()) DestroyNow(*object.children_.back());
    // Children and roots go from the back, so the search starts there: from the front, a
    // crowded parent took the square of its children to destroy.
    auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it = std::find_if(siblings.rbegin(), siblings.rend(),
                           [&](const auto& p) { return p.get() == &object; });
    siblings_searched_ += static_cast<size_t>(std::distance(siblings.rbegin(), it)) + 1;
    // A reverse iterator's base() is one place past its element, hence the step: for the last of 5
    // siblings, it.base() is index 5 and std::next(it).base() is index 4.
    if (it != siblings.rend()) siblings.erase(std::next(it).base());  // frees it and its parts
}

void World::Unregister(Behaviour& b) {
    if (b.registry_index_ < 0) return;
    Registered& entry = behaviours_[b.registry_index_];
    // Has to read the entry before it is blanked.
    if (entry.live && !entry.started) --to_start_;
    // Blanked, not erased, so the other behaviours' indices hold for a walk in progress.
    entry = {};
    Refresh(b.registry_index_);
    b.registry_index_ = -1;
    behaviours_have_holes_ = true;
}

void World::CompactBehaviours() {
    if (!behaviours_have_holes_) return;
    behaviours_have_holes_ = false;
    updating_.Clear();
    late_updating_.Clear();
    size_t kept = 0;
    for (const Registered& entry : behaviours_) {
        if (!entry.behaviour) continue;
        entry.behaviour->registry_index_ = static_cast<int>(kept);
        // `kept` never passes the entry being read, so only entries already handled are
        // overwritten. From A, hole, C, the C moves to index 1 and the list shrinks to 2.
        behaviours_[kept] = entry;
        Refresh(kept++);
    }
    behaviours_.resize(kept);
}

void World::SendApplicationPause(bool paused) {
    ForEachActiveBehaviour([paused](Behaviour& b) {
        CallHook(b, "OnApplicationPause", [&b, paused] { b.OnApplicationPause(paused); });
    });
}

// Includes behaviours that are awake but not yet started. Those added by a visit are left out, and
// blanked entries are skipped.
void World::ForEachActiveBehaviour(const std::function<void(Behaviour&)>& visit) {
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i].behaviour;
        if (b && b->awoken_ && b->isActiveAndEnabled()) visit(*b);
    }
}

bool World::FirstHookError(int object_id, std::string_view hook) {
    // Object 7 failing in "Update" gives true once and false afterwards, while its first failure
    // in "Start" gives true again.
    const std::pair<int, std::string_view> key{object_id, hook};
    if (std::find(hook_errors_.begin(), hook_errors_.end(), key) != hook_errors_.end())
        return false;
    hook_errors_.push_back(key);
    return true;
}

}  // namespace engine
