// Finds the trigger contacts that began since the last frame and the collider pressed by the
// pointer, and tells the behaviours of the objects involved.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/world.h"

namespace engine {

class Collider2D;
class Behaviour;

class PhysicsSystem : public FrameSystem {
  public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    static PhysicsSystem* Instance() { return instance_; }

    void Contacts() override;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

  private:
    using Pair = std::pair<int, int>;  // instance ids, lower first
    void FindOverlaps();
    void SendTriggerEnters();
    void SendMouseDown();
    template <class Call>
    void SendToBehaviours(Collider2D& collider, std::string_view hook, Call call);

    static inline PhysicsSystem* instance_ = nullptr;
    std::vector<Collider2D*> colliders_;  // creation order: later ones are on top
    std::vector<Pair> touching_;          // sorted; the pairs overlapping last frame
    std::vector<Pair> overlapping_;       // sorted; the pairs overlapping now
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> began_;
    std::vector<Behaviour*> receivers_;
};

}  // namespace engine
