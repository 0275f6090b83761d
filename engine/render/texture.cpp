// A texture: pixels in memory plus the slot where a drawing backend keeps its own copy.
#include "engine/render/texture.h"

#include <utility>

namespace engine {

Texture::Texture(std::shared_ptr<const Bitmap> pixels, std::string texture_name)
    : pixels_(std::move(pixels)) {
    name = std::move(texture_name);
}

}  // namespace engine
