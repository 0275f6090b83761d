// How much larger a sprite is than a reference box, by its relatively larger side.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

// None for an empty sprite or box, which has nothing to fit.
inline std::optional<float> FitFactor(const engine::Sprite& sprite, engine::Vector2 size) {
    if (!(size.x > 0) || !(size.y > 0)) return std::nullopt;
    const float k = std::max(sprite.rect.width / size.x, sprite.rect.height / size.y);
    if (!(k > 0) || !std::isfinite(k)) return std::nullopt;
    return k;
}
