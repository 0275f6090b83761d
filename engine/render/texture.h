// A texture: pixels in memory, shared and read-only once made. A drawing backend keeps its own
// copies apart, keyed by the texture and dropped once it dies; headless nothing uploads it.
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
    // Every pixel opaque white: tinted, it draws as a plain fill of the tint.
    bool solidWhite() const { return solid_white_; }

  private:
    std::shared_ptr<const Bitmap> pixels_;
    bool solid_white_ = false;
};

}  // namespace engine
