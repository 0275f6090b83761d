// Draws a sprite at its object's transform, tinted, flipped and sorted; inert without a backend.
// Each renderer gets a material of its own, so flashing one enemy leaves the others alone.
#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    SpriteRenderer();
    explicit SpriteRenderer(std::shared_ptr<Sprite> shown);

    std::shared_ptr<Sprite> sprite;
    Color color;
    // Assign one material to several renderers to change them together.
    std::shared_ptr<Material> material;
    std::string sortingLayerName{SortingLayers::kDefault};
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    bool enabled = true;

    SortingKey sortingKey() const {
        return {SortingLayers::IndexOf(sortingLayerName), sortingOrder};
    }
};

}  // namespace engine
