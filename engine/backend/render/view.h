// Where the game's picture goes in the output and how world units map to its pixels: the
// portrait viewport (9:16, or taller up to 9:21) and the main camera's orthographic view, y
// flipped for SDL.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;  // output pixels, y down
};

// The whole output when its shape lies between 9:16 and 9:21 (a tall phone shows more of the
// world's height); else the largest centred rectangle of the nearest of the two, bars filling
// the rest.
Viewport LetterboxViewport(int output_width, int output_height);

struct WorldView {
    Vector2 center;  // world point at the middle of the viewport
    float pixels_per_unit = 1;
    float width = 0, height = 0;  // viewport pixels
    Color background{0, 0, 0, 1};

    // The main camera's view, or the reference view (size 8 at the origin) without one.
    static WorldView FromMainCamera(const Viewport& viewport);

    // Viewport pixels, y down.
    Vector2 ToPixels(Vector2 world) const {
        return {(world.x - center.x) * pixels_per_unit + width * 0.5f,
                height * 0.5f - (world.y - center.y) * pixels_per_unit};
    }
};

}  // namespace engine
