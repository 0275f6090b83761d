// The contrast of a text over the picture under it, as the accessibility guidance measures it
// (relative luminance, (lighter + 0.05) / (darker + 0.05)): 4.5 is the least for small text.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/color.h"
#include "engine/render/bitmap.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

inline float RelativeLuminance(engine::Color c) {
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

inline float ContrastRatio(engine::Color a, engine::Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The colour `under` shows at the middle of the text: its sprite's pixel there (a plain quad
// without one) tinted by its colour.
inline engine::Color ColourUnder(const engine::Text& text, const engine::Image& under) {
    const auto* text_rect = text.gameObject().GetComponent<engine::RectTransform>();
    const auto* image_rect = under.gameObject().GetComponent<engine::RectTransform>();
    engine::Color colour = under.color;
    if (!text_rect || !image_rect || !under.sprite || !under.sprite->texture) return colour;
    const engine::Rect t = text_rect->WorldRect(), i = image_rect->WorldRect();
    const float u = std::clamp((t.x + t.width / 2 - i.x) / i.width, 0.0f, 1.0f);
    const float v = std::clamp((t.y + t.height / 2 - i.y) / i.height, 0.0f, 1.0f);
    const engine::Rect& r = under.sprite->rect;
    const auto& pixels = under.sprite->texture->pixels();
    if (!pixels) return colour;
    const int px = std::clamp(static_cast<int>(r.x + u * r.width), 0, pixels->width - 1);
    // Sprite rects count from the bottom; bitmap rows from the top.
    const int py_up = std::clamp(static_cast<int>(r.y + v * r.height), 0, pixels->height - 1);
    const engine::Color32 p = engine::UnpackPixel(pixels->At(px, pixels->height - 1 - py_up));
    colour.r *= p.r / 255.0f;
    colour.g *= p.g / 255.0f;
    colour.b *= p.b / 255.0f;
    return colour;
}
