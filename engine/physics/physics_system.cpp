// Trigger contacts and pointer presses on colliders.
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/hook_guard.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"

namespace engine {

PhysicsSystem::PhysicsSystem() {
    instance_ = this;
    colliders_.reserve(64);
}

PhysicsSystem::~PhysicsSystem() {
    if (instance_ == this) instance_ = nullptr;
}

void PhysicsSystem::Add(Collider2D& collider) {
    colliders_.push_back(&collider);
}

void PhysicsSystem::Remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
}

void PhysicsSystem::Contacts() {
    FindOverlaps();
    SendTriggerEnters();
    if (Input::GetMouseButtonDown(0)) SendMouseDown();
}

void PhysicsSystem::FindOverlaps() {
    // Every pair against every other: the game has a handful of colliders, where this beats
    // any broad phase. A dead or disabled collider leaves the set, so touching again re-enters.
    overlapping_.clear();
    began_.clear();
    const size_t count = colliders_.size();
    for (size_t i = 0; i < count; ++i) {
        Collider2D& a = *colliders_[i];
        if (!a.IsLive()) continue;
        const Rect a_box = a.bounds();
        for (size_t j = i + 1; j < count; ++j) {
            Collider2D& b = *colliders_[j];
            if (!(a.isTrigger || b.isTrigger) || &a.gameObject() == &b.gameObject()) continue;
            if (!b.IsLive() || !a_box.Overlaps(b.bounds())) continue;
            const int ia = a.GetInstanceID(), ib = b.GetInstanceID();
            const Pair pair = ia < ib ? Pair{ia, ib} : Pair{ib, ia};
            overlapping_.push_back(pair);
            if (!std::binary_search(touching_.begin(), touching_.end(), pair))
                began_.emplace_back(&a, &b);
        }
    }
    std::sort(overlapping_.begin(), overlapping_.end());
    std::swap(touching_, overlapping_);
}

template <class Call>
void PhysicsSystem::SendToBehaviours(Collider2D& collider, std::string_view hook, Call call) {
    // Copied first: a receiver may add components to its object.
    receivers_.clear();
    collider.gameObject().GetComponents(receivers_);
    for (Behaviour* b : receivers_)
        if (!b->IsDestroyed() && b->isActiveAndEnabled()) CallHook(*b, hook, [&] { call(*b); });
}

void PhysicsSystem::SendTriggerEnters() {
    // Named copies rather than structured bindings: clang 14 cannot capture those in a lambda.
    for (const auto& pair : began_) {
        const Ref<Collider2D> a = pair.first, b = pair.second;
        if (!a || !b) continue;
        SendToBehaviours(*a, "OnTriggerEnter2D", [&](Behaviour& r) { r.OnTriggerEnter2D(*b); });
        SendToBehaviours(*b, "OnTriggerEnter2D", [&](Behaviour& r) { r.OnTriggerEnter2D(*a); });
    }
    began_.clear();
}

void PhysicsSystem::SendMouseDown() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector2 point = camera->ScreenToWorldPoint(Input::mousePosition()).xy();
    for (size_t i = colliders_.size(); i-- > 0;) {
        Collider2D& c = *colliders_[i];
        if (!c.IsLive() || !c.bounds().Contains(point)) continue;
        SendToBehaviours(c, "OnMouseDown", [](Behaviour& r) { r.OnMouseDown(); });
        return;
    }
}

}  // namespace engine
