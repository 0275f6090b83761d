// Fitting a world sprite to its box through the object's scale.
#include "game/framework/animation/fit_sprite_render.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/fit_factor.h"

void FitSpriteRender::Fit() {
    const auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite) return;
    const auto k = FitFactor(*renderer->sprite, size);
    if (!k) return;
    const float scale = 1 / *k;
    transform().localScale = {scale, scale, scale};
}
