// Tween shortcuts for a Transform: position (world or local, whole or one axis) and scale.
// Each targets the transform (Tweens::Kill(&transform)) and dies with its GameObject.
#pragma once

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace engine {

Tween& DOMove(Transform& transform, Vector3 end, float duration);
Tween& DOMoveX(Transform& transform, float end, float duration);
Tween& DOMoveY(Transform& transform, float end, float duration);
Tween& DOLocalMove(Transform& transform, Vector3 end, float duration);
Tween& DOLocalMoveX(Transform& transform, float end, float duration);
Tween& DOLocalMoveY(Transform& transform, float end, float duration);
Tween& DOScale(Transform& transform, Vector3 end, float duration);
Tween& DOScale(Transform& transform, float end, float duration);  // all three axes

}  // namespace engine
