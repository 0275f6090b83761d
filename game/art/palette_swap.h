// Recolouring pixel art by palette symbol: one drawing serves many tiers and boss looks.
// The swap rewrites the file's palette lines before parsing, so rows stay untouched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/pixel_art.h"

struct ColorSwap {
    std::string symbol;  // one palette character of the art file
    std::string color;   // "#RRGGBB", "#RRGGBBAA" or "transparent"

    template <class V>
    void Fields(V& v) {
        v("symbol", symbol);
        v("color", color);
    }
};

// Parses `text` with the swapped colours. A swap naming a symbol the file does not define fails
// with "items/sword.art: no palette symbol 'q' to recolour".
engine::PixelArtResult ParseRecoloured(std::string_view text, std::string_view file_name,
                                       const std::vector<ColorSwap>& swaps);
