// A texture: pixels in memory plus the slot where a drawing backend keeps its own copy.
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Texture::Texture(std::shared_ptr<const Bitmap> pixels, std::string texture_name)
    : pixels_(std::move(pixels)) {
    name = std::move(texture_name);
    const uint32_t white = PackPixel({255, 255, 255, 255});
    solid_white_ = pixels_ && !pixels_->rgba.empty() &&
                   std::all_of(pixels_->rgba.begin(), pixels_->rgba.end(),
                               [white](uint32_t pixel) { return pixel == white; });
}

}  // namespace engine
