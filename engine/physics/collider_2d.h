// 2D colliders: axis-aligned boxes placed by their transform (position and scale). Triggers
// report the contacts that begin; any collider can be pressed with the pointer.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

class Collider2D : public Component {
  public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger = false;
    bool enabled = true;
    Vector2 offset;

    // Its box in world units.
    virtual Rect bounds() const = 0;
    // Enabled and on an active object.
    bool IsLive() const;
};

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1, 1};

    Rect bounds() const override;
};

}  // namespace engine
