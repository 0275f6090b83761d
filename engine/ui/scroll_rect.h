// A scroll area: dragging moves its content inside a viewport that clips it, held within
// bounds (content smaller than the viewport keeps to its top-left), gliding on after a fling.
#pragma once

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public DragHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: the scroll area's own rect
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of its speed a glide keeps after one second

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    const RectTransform* ViewRect() const;
    // Moves the content the least that brings `world` (a rect inside it) into view, within
    // bounds, and stops any glide.
    void ScrollIntoView(const Rect& world);

    void OnBeginDrag(Vector2 world) override;
    void OnDrag(Vector2 world) override;
    void OnEndDrag() override;
    void LateUpdate() override;

  private:
    // Moves the content by up to `delta` and keeps it within bounds; returns the move made.
    Vector2 MoveContent(Vector2 delta);
    Vector2 Allowed(Vector2 delta) const;

    Vector2 last_point_;
    Vector2 velocity_;
    bool dragging_ = false;
};

}  // namespace engine
