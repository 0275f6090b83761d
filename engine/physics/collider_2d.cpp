// Collider bounds and their registration with the world's physics.
#include "engine/physics/collider_2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics_system.h"

namespace engine {

Collider2D::Collider2D() {
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) physics->Add(*this);
}

Collider2D::~Collider2D() {
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) physics->Remove(*this);
}

bool Collider2D::IsLive() const {
    return enabled && !IsDestroyed() && gameObject().activeInHierarchy() &&
           !gameObject().IsMarkedForDestroy();
}

Rect BoxCollider2D::bounds() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 center = t.TransformPoint(Vector3(offset));
    // A mirrored object (negative scale) keeps a box of positive size.
    const float width = std::abs(size.x * scale.x);
    const float height = std::abs(size.y * scale.y);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

}  // namespace engine
