// Pixel art read from the project's text grids (`content/art/*.art`, see docs/content.md).
// A file holds a palette of one-character symbols and one or more named frames of rows.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/result.h"
#include "engine/render/bitmap.h"

namespace engine {

struct PixelArt {
    static constexpr int kDefaultPixelsPerUnit = 16;

    // In file order; a file without `frame` lines has one frame named "default".
    std::vector<std::pair<std::string, Bitmap>> frames;
    int pixels_per_unit = kDefaultPixelsPerUnit;

    // Null when there is no frame of that name.
    const Bitmap* Frame(std::string_view name) const;
};

// The error: "hero.art:12: row 4 has 9 columns, expected 8".
using PixelArtResult = Result<PixelArt>;

PixelArtResult ParsePixelArt(std::string_view text, std::string_view file_name);

// Each pixel becomes a factor × factor block; factors below 1 count as 1.
Bitmap ScaleNearest(const Bitmap& image, int factor);

}  // namespace engine
