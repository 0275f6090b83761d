// An image in memory: rows from the top, one 32-bit pixel per entry.
// Pixels hold R, G, B, A bytes in that memory order (SDL_PIXELFORMAT_RGBA32, as in PNG files).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/compat/bit.h"
#include "engine/core/color.h"

namespace engine {

static_assert(sizeof(Color32) == 4);

constexpr uint32_t PackPixel(Color32 c) {
    return compat::bit_cast<uint32_t>(c);
}
constexpr Color32 UnpackPixel(uint32_t pixel) {
    return compat::bit_cast<Color32>(pixel);
}

struct Bitmap {
    // Larger sides are clamped: a bad size from a file or a formula must not exhaust memory.
    static constexpr int kMaxSide = 8192;

    int width = 0, height = 0;
    std::vector<uint32_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0)
        : width(std::clamp(w, 0, kMaxSide)),
          height(std::clamp(h, 0, kMaxSide)),
          rgba(static_cast<size_t>(width) * height, fill) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Unchecked: callers iterate inside the bounds or test Contains first.
    uint32_t& At(int x, int y) { return rgba[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return rgba[static_cast<size_t>(y) * width + x]; }

    bool operator==(const Bitmap&) const = default;
};

}  // namespace engine
