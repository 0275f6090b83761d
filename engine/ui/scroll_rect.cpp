// Scroll area dragging, bounds and gliding.
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// How far one axis of the content must move to stay in bounds: a longer content must cover
// the view, a shorter one keeps its start edge (`start` is top or left) on the view's.
float Correction(float content_min, float content_max, float view_min, float view_max,
                 bool start_is_max) {
    if (content_max - content_min <= view_max - view_min)
        return start_is_max ? view_max - content_max : view_min - content_min;
    if (content_max < view_max) return view_max - content_max;
    if (content_min > view_min) return view_min - content_min;
    return 0;
}

}  // namespace

const RectTransform* ScrollRect::ViewRect() const {
    return viewport ? viewport.get() : gameObject().GetComponent<RectTransform>();
}

void ScrollRect::ScrollIntoView(const Rect& world) {
    const RectTransform* view = ViewRect();
    if (!view) return;
    const Rect v = view->WorldRect();
    // Past an edge, it comes in at that edge; larger than the view, its top or left edge shows.
    auto into = [](float min, float max, float view_min, float view_max, bool start_is_max) {
        if (max - min > view_max - view_min) return start_is_max ? view_max - max : view_min - min;
        if (min < view_min) return view_min - min;
        if (max > view_max) return view_max - max;
        return 0.0f;
    };
    velocity_ = {};
    MoveContent({into(world.x, world.xMax(), v.x, v.xMax(), false),
                 into(world.y, world.yMax(), v.y, v.yMax(), true)});
}

Vector2 ScrollRect::Allowed(Vector2 delta) const {
    return {horizontal ? delta.x : 0, vertical ? delta.y : 0};
}

Vector2 ScrollRect::MoveContent(Vector2 delta) {
    const RectTransform* view = ViewRect();
    if (!content || !view) return {};
    Transform& moved = content->transform();
    const Vector3 before = moved.position();
    const Vector2 step = Allowed(delta);
    moved.SetPosition(before + Vector3(step));

    const Rect c = content->WorldRect(), v = view->WorldRect();
    const Vector2 fix = Allowed({Correction(c.x, c.xMax(), v.x, v.xMax(), false),
                                 Correction(c.y, c.yMax(), v.y, v.yMax(), true)});
    moved.SetPosition(moved.position() + Vector3(fix));
    return (moved.position() - before).xy();
}

void ScrollRect::OnBeginDrag(Vector2 world) {
    dragging_ = true;
    last_point_ = world;
    velocity_ = {};
}

void ScrollRect::OnDrag(Vector2 world) {
    if (!dragging_) return;
    const Vector2 wanted = world - last_point_;
    last_point_ = world;
    const Vector2 moved = MoveContent(wanted);
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0) {
        // Smoothed, so one uneven frame does not decide the glide.
        const float blend = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (moved * (1 / dt) - velocity_) * blend;
    }
}

void ScrollRect::OnEndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (dragging_) return;
    const float dt = Time::unscaledDeltaTime();
    if (!inertia || dt <= 0 || velocity_ == Vector2{}) {
        MoveContent({});  // content that changed size is brought back within bounds
        return;
    }
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    const Vector2 wanted = Allowed(velocity_ * dt);
    const Vector2 moved = MoveContent(wanted);
    // A glide stops at a bound, and once it is too slow to see.
    if (std::abs(moved.x - wanted.x) > 1e-5f || std::abs(velocity_.x) < 0.01f) velocity_.x = 0;
    if (std::abs(moved.y - wanted.y) > 1e-5f || std::abs(velocity_.y) < 0.01f) velocity_.y = 0;
}

}  // namespace engine
