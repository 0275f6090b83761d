/*
 * Cuts one sprite out of its sheet and enlarges it by a whole factor to make the window's icon, or
 * returns an empty bitmap when the sprite or its pixels are not at hand.
 */
#include "game/art/window_icon.h"

#include <algorithm>
#include <cmath>

#include "game/art/art_library.h"

namespace {

constexpr int kIconSide = 64;  // what desktops show best; larger ones are scaled down

}  // namespace

engine::Bitmap WindowIcon() {
    const auto sprite = ArtLibrary::GetSprite("button_character");
    if (!sprite || !sprite->texture || !sprite->texture->pixels()) return {};
    const engine::Bitmap& sheet = *sprite->texture->pixels();
    engine::Rect rect = sprite->rect;
    // A rect without a size stands for the whole sheet.
    if (rect.width <= 0 || rect.height <= 0)
        rect = {0, 0, static_cast<float>(sheet.width), static_cast<float>(sheet.height)};
    const int left = static_cast<int>(std::lround(rect.x));
    // The rect counts rows from the bottom; the bitmap from the top.
    const int top = sheet.height - static_cast<int>(std::lround(rect.y + rect.height));
    const int width = static_cast<int>(std::lround(rect.width));
    const int height = static_cast<int>(std::lround(rect.height));
    // A whole factor keeps the pixels even: a 24 x 20 sprite gets 64 / 24 = 2 and becomes 48 x 40.
    // Sprites larger than 64 keep their size.
    const int scale = std::max(1, kIconSide / std::max(width, height));
    engine::Bitmap icon(width * scale, height * scale);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            const int from_x = left + x / scale, from_y = top + y / scale;
            if (sheet.Contains(from_x, from_y)) icon.At(x, y) = sheet.At(from_x, from_y);
        }
    return icon;
}
