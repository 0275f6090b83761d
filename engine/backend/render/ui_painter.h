// Draws the UI canvases over the world, in the event system's order, so what is drawn on top
// is what a click reaches: images (with fills), texts, buttons, sliders, group alpha, clipping.
#pragma once

#include <vector>

#include "engine/backend/render/draw_context.h"
#include "engine/ui/ui_order.h"

namespace engine {

// `elements` is scratch storage kept by the caller, so a frame allocates nothing once warm.
void DrawCanvases(const DrawContext& context, std::vector<UIElement>& elements);

}  // namespace engine
