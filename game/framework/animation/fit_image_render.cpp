// Fitting an interface image to its box through its rectangle's size.
#include "game/framework/animation/fit_image_render.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/animation/fit_factor.h"

// Divides the box by the fit factor and stores the result in sizeDelta: a 200 x 100 sprite against
// a 100 x 100 box has factor 2 and gives 50 x 50. If a component, the sprite or a usable factor is
// missing, the old size stays.
void FitImageRender::Fit() {
    const auto* image = gameObject().GetComponent<engine::Image>();
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!image || !image->sprite || !rect) return;
    const auto k = FitFactor(*image->sprite, size);
    if (!k) return;
    rect->sizeDelta = {size.x / *k, size.y / *k};
}
