// A sprite: a rectangle of a texture, its pivot and how many of its pixels make one world unit.
// Sprites are shared: many renderers and animation frames may show the same one.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite : public Object {
  public:
    Sprite() = default;
    // An empty rect means the whole texture.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixels_per_unit = 100, std::string sprite_name = {});

    std::shared_ptr<Texture> texture;
    Rect rect;                  // in texture pixels, from the texture's bottom-left corner, y up
    Vector2 pivot{0.5f, 0.5f};  // 0..1 across the rect, from its bottom-left corner
    float pixelsPerUnit = 100;

    // Size in world units; zero when pixelsPerUnit is not positive.
    Vector2 worldSize() const;
};

}  // namespace engine
