// Boss looks: an enemy body in other colours, drawn bigger, with a crown, horns or helm on top.
// content/art/bosses.json lists one look per boss record, in the same order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/render/bitmap.h"
#include "game/art/art_animation.h"
#include "game/art/art_source.h"
#include "game/art/palette_swap.h"

struct BossLook {
    std::string base;        // an enemy: characters/<base>.art
    std::string overlay;     // bosses/<overlay>.art; empty for none
    float scale = 1.5f;      // drawn this many times the enemy's size
    int overlay_column = 0;  // the base art's column the overlay is centred on
    int overlay_sink = 1;    // rows the overlay overlaps the body's top
    std::vector<ColorSwap> colors;

    template <class V>
    void Fields(V& v) {
        v("base", base);
        v("overlay", overlay);
        v("scale", scale);
        v("overlay_column", overlay_column);
        v("overlay_sink", overlay_sink);
        v("colors", colors);
    }
};

using BossLookResult = engine::Result<Animation>;

// The overlay follows the body: in each frame it sits on the topmost opaque pixel of its column,
// so it bobs and falls with the body. Frames grow upwards by the overlay's height.
BossLookResult PaintBossLook(const BossLook& look, const ReadArtText& read);

// The topmost row holding an opaque pixel; the image's height when it has none.
int TopOpaqueRow(const engine::Bitmap& image);
