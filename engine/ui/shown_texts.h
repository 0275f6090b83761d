// The texts a player can read now, for a dump to check labels, numbers and overlaps: every UI
// text drawn, back to front, except those under a layer that covers the whole view. Built on
// demand only; nothing of it runs in the frame loop.
#pragma once

#include <string>
#include <vector>

#include "engine/core/rect.h"

namespace engine {

struct ShownText {
    std::string name;   // the object's
    std::string text;   // as it reads, markup removed
    Rect rect;          // the element's, world units
    float size = 0;     // its line's height as drawn: the font size times the scale, world units
    bool wrap = false;  // its lines break at the rect's width
};

// Left out: disabled, empty or invisible texts and those clipped out of their scroll area. An
// image that covers the camera's whole view without letting it show through (a full-screen
// advertisement, a loading screen) hides everything drawn before it.
std::vector<ShownText> CollectShownTexts();

}  // namespace engine
