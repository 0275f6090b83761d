// Landscapes painted from recipes: each layer is a strip that repeats side by side without a seam
// (its noise and features wrap at the strip's width), moving at its own parallax factor.
#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

struct LandscapeLayer {
    // sky (gradient, sun, clouds), mountains, hills, trees, ground (with a path)
    std::string kind;
    std::string color = "#ffffff";  // main fill; the sky's top
    std::string shade;              // sky bottom, mountain shadow, tree trunks, the path
    std::string accent;             // sun and clouds, snow caps, hill rims, leaves' light, tufts
    std::string shape = "round";    // trees: round, pine or cactus
    float top = 0, bottom = 1;      // the band, as shares of the height from the top
    int seed = 1;
    float roughness = 0.5f;  // 0 smooth rolling lines, 1 jagged
    int count = 6;           // peaks, trees or tufts per strip
    float parallax = 0;      // the layer's speed factor for the scrolling scene

    template <class V>
    void Fields(V& v) {
        v("kind", kind);
        v("color", color);
        v("shade", shade);
        v("accent", accent);
        v("shape", shape);
        v("top", top);
        v("bottom", bottom);
        v("seed", seed);
        v("roughness", roughness);
        v("count", count);
        v("parallax", parallax);
    }
};

struct Landscape {
    std::string name;
    int width = 192, height = 80;  // pixels of one strip
    int pixels_per_unit = 16;
    std::vector<LandscapeLayer> layers;  // back to front

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("width", width);
        v("height", height);
        v("pixels_per_unit", pixels_per_unit);
        v("layers", layers);
    }
};

// What a landscapes file may ask to be painted at load, so that an odd one cannot take long or
// much memory: the shipped strips are 192 × 80 with five layers, 307,200 pixels in all.
inline constexpr int kMinLandscapeSide = 8;
inline constexpr int kMaxLandscapeWidth = 1024;
inline constexpr int kMaxLandscapeHeight = 512;
inline constexpr long long kMaxLandscapePixels = 2'097'152;  // width × height × layers, summed

// Empty when every layer can be painted; else "meadow layer 2: unknown kind 'hils'".
std::string CheckLandscape(const Landscape& landscape);
// Each landscape as above, then the pixels of them all against kMaxLandscapePixels.
std::string CheckLandscapes(const std::vector<Landscape>& landscapes);

// Paints `columns` pixels of the layer whose pattern repeats every `width`: with columns =
// width + 1 the last column equals the first. Transparent outside the layer's shapes.
engine::Bitmap PaintLayer(const LandscapeLayer& layer, int width, int height, int columns);
