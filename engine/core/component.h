// Components and behaviours, and the order in which the world calls their hooks.
//
// Lifecycle of a behaviour (the world enforces it; tests/engine/lifecycle_test.cpp proves it):
//   Awake      once, when its object is first active in the hierarchy. Objects built inside a
//              build scope (scene load, Instantiate) wake together when the scope ends, in the
//              order their components were added, so every field set by the builder is there.
//   OnEnable   after Awake, and each time it becomes active and enabled again.
//   Start      once, before its first Update; a behaviour made during Update starts next frame.
//   Update     every frame while active and enabled; then LateUpdate after all Updates.
//   OnDisable  when deactivated or disabled, and before OnDestroy if it was enabled.
//   OnDestroy  at the end of the frame in which it was destroyed, children before parents;
//              only for behaviours that woke. Refs read null from then on.
// Deactivating an object stops the routines its behaviours started; disabling does not.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

class Component : public Object {
  public:
    GameObject& gameObject() const { return *game_object_; }
    Transform& transform() const;
    bool CompareTag(const char* tag) const;

  protected:
    Component() = default;
    explicit Component(bool is_behaviour) : is_behaviour_(is_behaviour) {}

  private:
    friend class GameObject;
    friend class World;
    GameObject* game_object_ = nullptr;
    bool awoken_ = false;
    bool is_behaviour_ = false;  // so the world tells behaviours apart without a dynamic_cast
};

class Behaviour : public Component {
  public:
    Behaviour() : Component(true) {}

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnMouseDown() {}

  private:
    friend class World;
    friend class RoutineScheduler;
    // Every frame while it runs. Private, so no override calls these: the first call of one
    // of them tells the world that this behaviour has nothing to do in that pass.
    virtual void Update();
    virtual void LateUpdate();

    bool enabled_ = true;
    int registry_index_ = -1;  // place in the world's update list
    detail::OwnedRoutines routines_;
};

}  // namespace engine
