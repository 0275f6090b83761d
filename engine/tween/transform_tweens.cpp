// Tween shortcuts for a Transform.
#include "engine/tween/transform_tweens.h"

#include "engine/tween/tween_system.h"

namespace engine {

using detail::TransformValue;

// Moves one value of a Transform without getter and setter callables: each shortcut packs its end
// value into a Vector3, and To creates a tween around a TransformTrack. When the tween starts,
// this function supplies the start value, and every step then passes the blended vector to set.
// Single-axis values travel in x, Y ones too, so the two switches and the shortcuts must agree on
// that layout.
Vector3 detail::TransformTrack::get() const {
    switch (value) {
        case TransformValue::Position:
            return transform->position();
        case TransformValue::PositionX:
            return {transform->position().x, 0, 0};
        case TransformValue::PositionY:
            return {transform->position().y, 0, 0};
        case TransformValue::LocalPosition:
            return transform->localPosition;
        case TransformValue::LocalPositionX:
            return {transform->localPosition.x, 0, 0};
        case TransformValue::LocalPositionY:
            return {transform->localPosition.y, 0, 0};
        case TransformValue::LocalScale:
            return transform->localScale;
    }
    return {};
}

void detail::TransformTrack::set(Vector3 v) const {
    switch (value) {
        case TransformValue::Position:
            transform->SetPosition(v);
            break;
        case TransformValue::PositionX:
            transform->SetPositionAxis(&Vector3::x, v.x);
            break;
        case TransformValue::PositionY:
            // v.x holds the y value here: DOMoveY from 1 to 5 blends {1,0,0} towards {5,0,0}, and
            // a factor of 0.5 puts 3 into y.
            transform->SetPositionAxis(&Vector3::y, v.x);
            break;
        case TransformValue::LocalPosition:
            transform->localPosition = v;
            break;
        case TransformValue::LocalPositionX:
            // One field alone is written, so an X and a Y tween can run on the same transform
            // together.
            transform->localPosition.x = v.x;
            break;
        case TransformValue::LocalPositionY:
            transform->localPosition.y = v.x;
            break;
        case TransformValue::LocalScale:
            transform->localScale = v;
            break;
    }
}

namespace {

Tween& To(Transform& transform, TransformValue value, Vector3 end, float duration) {
    TweenSystem* system = TweenSystem::instance();
    // Without a system the caller still gets a tween to chain settings on; it never runs.
    if (!system) return TweenSystem::Inert();
    // The empty braces are the start value, which Begin fills in. The owner is the GameObject,
    // checked before each step uses the raw transform pointer.
    return system->Create(detail::TransformTrack{&transform, value, {}, end}, duration)
        .SetTarget(&transform)
        .SetOwner(&transform.gameObject());
}

}  // namespace

Tween& DOMove(Transform& transform, Vector3 end, float duration) {
    return To(transform, TransformValue::Position, end, duration);
}

Tween& DOMoveX(Transform& transform, float end, float duration) {
    return To(transform, TransformValue::PositionX, {end, 0, 0}, duration);
}

Tween& DOMoveY(Transform& transform, float end, float duration) {
    return To(transform, TransformValue::PositionY, {end, 0, 0}, duration);
}

Tween& DOLocalMove(Transform& transform, Vector3 end, float duration) {
    return To(transform, TransformValue::LocalPosition, end, duration);
}

Tween& DOLocalMoveX(Transform& transform, float end, float duration) {
    return To(transform, TransformValue::LocalPositionX, {end, 0, 0}, duration);
}

Tween& DOLocalMoveY(Transform& transform, float end, float duration) {
    return To(transform, TransformValue::LocalPositionY, {end, 0, 0}, duration);
}

Tween& DOScale(Transform& transform, Vector3 end, float duration) {
    return To(transform, TransformValue::LocalScale, end, duration);
}

Tween& DOScale(Transform& transform, float end, float duration) {
    // Each axis starts from its own scale, so {1,2,1} scaled to 3 ends even at {3,3,3}.
    return DOScale(transform, Vector3{end, end, end}, duration);
}

}  // namespace engine
