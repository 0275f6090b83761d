// Painting into an Bitmap for art made by code: landscapes, icons, effects.
// Pixel (x, y) covers [x, x+1) × [y, y+1) with y down; everything clips to the image.
#pragma once

#include "engine/core/color.h"
#include "engine/render/bitmap.h"

namespace engine {

// Hard edges keep the pixel look; smooth edges suit large shapes drawn at screen size.
enum class Edge { Hard, Smooth };

// `color` over `pixel` (straight alpha, source-over), its alpha scaled by `coverage`.
uint32_t Blend(uint32_t pixel, Color color, float coverage = 1);

void FillRect(Bitmap& image, int x, int y, int width, int height, Color color);
void FillRoundedRect(Bitmap& image, float x, float y, float width, float height, float radius,
                     Color color, Edge edge = Edge::Hard);
void FillCircle(Bitmap& image, float center_x, float center_y, float radius, Color color,
                Edge edge = Edge::Hard);

// Paints every fully transparent pixel that touches an opaque one on a side (not a corner).
// The image does not grow: leave a transparent margin for the outline.
void DrawOutline(Bitmap& image, Color color);

// Row 0 is `top`, the last row `bottom`.
Bitmap VerticalGradient(int width, int height, Color top, Color bottom);

}  // namespace engine
