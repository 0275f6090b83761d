// A UI text: rich text (<color=#RRGGBB> spans) laid out inside its RectTransform, on one line
// per line break unless it wraps. Data only: the backend shapes and draws it.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class Text : public Component {
  public:
    std::string text;
    Color color;
    float fontSize = 0.3f;  // line height in world units
    bool bold = false;
    // Lines break at the rect's width, between words where they can.
    bool wrap = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool raycastTarget = false;
    bool enabled = true;
};

}  // namespace engine
