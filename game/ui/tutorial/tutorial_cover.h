// What may lie over the tutorial: an open dialog, an advertisement on screen, and anything drawn
// above the tutorial's own canvas that takes presses (the consent question, the start's cover, the
// "Paused" veil, our sample advertisements). A bubble waits until nothing covers it, and a press
// that lands on a cover is not the tutorial's tap.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Canvas;
}

namespace TutorialCover {

// Something covers the tutorial, drawn with `canvas` (or none), where it shows `point`.
bool IsCovered(const engine::Canvas* canvas, engine::Vector2 point);
// This frame's press went down on something covering the tutorial drawn with `canvas`.
bool IsPressCovered(const engine::Canvas* canvas);

}  // namespace TutorialCover
