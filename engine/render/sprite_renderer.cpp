// Draws a sprite at its object's transform, tinted, flipped and sorted; inert without a backend.
#include "engine/render/sprite_renderer.h"

#include <utility>

namespace engine {

SpriteRenderer::SpriteRenderer() : material(std::make_shared<Material>()) {}

SpriteRenderer::SpriteRenderer(std::shared_ptr<Sprite> shown)
    : sprite(std::move(shown)), material(std::make_shared<Material>()) {}

}  // namespace engine
