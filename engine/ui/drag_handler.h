// A UI behaviour that follows a held pointer (a slider, a scroll area). The event system gives
// the drag to the nearest one above the pressed element; points are in world units.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class DragHandler : public Behaviour {
  public:
    virtual void OnBeginDrag(Vector2 world) = 0;
    virtual void OnDrag(Vector2 world) = 0;
    virtual void OnEndDrag() = 0;
};

}  // namespace engine
