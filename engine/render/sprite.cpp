// A sprite: a rectangle of a texture, its pivot and how many of its pixels make one world unit.
#include "engine/render/sprite.h"

#include <utility>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> sprite_texture, Rect sprite_rect, Vector2 sprite_pivot,
               float pixels_per_unit, std::string sprite_name)
    : texture(std::move(sprite_texture)),
      rect(sprite_rect),
      pivot(sprite_pivot),
      pixelsPerUnit(pixels_per_unit) {
    name = std::move(sprite_name);
    if (texture && rect.width <= 0 && rect.height <= 0)
        rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Vector2 Sprite::worldSize() const {
    if (!(pixelsPerUnit > 0)) return {};
    return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
}

}  // namespace engine
