// Tween shortcuts for a Transform.
#include "engine/tween/transform_tweens.h"

namespace engine {
namespace {

Tween& Bind(Tween& tween, Transform& transform) {
    return tween.SetTarget(&transform).SetOwner(&transform.gameObject());
}

}  // namespace

Tween& DOMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Bind(Tweens::To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); },
                           end, duration),
                transform);
}

Tween& DOMoveX(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Bind(Tweens::To([t] { return t->position().x; },
                           [t](float x) {
                               Vector3 p = t->position();
                               p.x = x;
                               t->SetPosition(p);
                           },
                           end, duration),
                transform);
}

Tween& DOMoveY(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Bind(Tweens::To([t] { return t->position().y; },
                           [t](float y) {
                               Vector3 p = t->position();
                               p.y = y;
                               t->SetPosition(p);
                           },
                           end, duration),
                transform);
}

Tween& DOLocalMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Bind(Tweens::To([t] { return t->localPosition; },
                           [t](Vector3 v) { t->localPosition = v; }, end, duration),
                transform);
}

Tween& DOLocalMoveX(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Bind(Tweens::To([t] { return t->localPosition.x; },
                           [t](float x) { t->localPosition.x = x; }, end, duration),
                transform);
}

Tween& DOLocalMoveY(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Bind(Tweens::To([t] { return t->localPosition.y; },
                           [t](float y) { t->localPosition.y = y; }, end, duration),
                transform);
}

Tween& DOScale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Bind(Tweens::To([t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; },
                           end, duration),
                transform);
}

Tween& DOScale(Transform& transform, float end, float duration) {
    return DOScale(transform, Vector3{end, end, end}, duration);
}

}  // namespace engine
