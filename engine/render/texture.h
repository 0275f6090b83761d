// A texture: pixels in memory plus the slot where a drawing backend keeps its own copy.
// Headless nothing uploads it; the pixels stay shared and read-only once made.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/bitmap.h"

namespace engine {

class Texture : public Object {
  public:
    Texture() = default;
    Texture(std::shared_ptr<const Bitmap> pixels, std::string texture_name);

    int width() const { return pixels_ ? pixels_->width : 0; }
    int height() const { return pixels_ ? pixels_->height : 0; }
    const std::shared_ptr<const Bitmap>& pixels() const { return pixels_; }

    // Owned by the backend that uploaded the pixels; it frees it, the engine never reads it.
    void* backend = nullptr;

  private:
    std::shared_ptr<const Bitmap> pixels_;
};

}  // namespace engine
