// The pixel-art format: any text becomes sprites or an error naming the file and line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/art_sprites.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::MakeArtSprites(text, "fuzz.art");
    return 0;
}
