#include "game/art/window_icon.h"

#include <algorithm>
#include <cmath>

#include "game/art/art_library.h"

namespace {

constexpr int kIconSide = 64;  // what desktops show best; larger ones are scaled down

// The portrait enlarged by the largest whole factor that fits `side`, centred on a square of
// `side` or alone.
engine::Bitmap Enlarged(int side, bool square) {
    const auto sprite = ArtLibrary::GetSprite("button_character");
    if (!sprite || !sprite->texture || !sprite->texture->pixels()) return {};
    const engine::Bitmap& sheet = *sprite->texture->pixels();
    engine::Rect rect = sprite->rect;
    if (rect.width <= 0 || rect.height <= 0)
        rect = {0, 0, static_cast<float>(sheet.width), static_cast<float>(sheet.height)};
    const int left = static_cast<int>(std::lround(rect.x));
    // The rect counts rows from the bottom; the bitmap from the top.
    const int top = sheet.height - static_cast<int>(std::lround(rect.y + rect.height));
    const int width = static_cast<int>(std::lround(rect.width));
    const int height = static_cast<int>(std::lround(rect.height));
    const int scale = std::max(1, side / std::max(width, height));
    if (square && std::max(width, height) > side) return {};
    engine::Bitmap icon(square ? side : width * scale, square ? side : height * scale);
    const int margin_x = (icon.width - width * scale) / 2;
    const int margin_y = (icon.height - height * scale) / 2;
    for (int y = 0; y < height * scale; ++y)
        for (int x = 0; x < width * scale; ++x) {
            const int from_x = left + x / scale, from_y = top + y / scale;
            if (sheet.Contains(from_x, from_y))
                icon.At(margin_x + x, margin_y + y) = sheet.At(from_x, from_y);
        }
    return icon;
}

}  // namespace

engine::Bitmap WindowIcon() {
    return Enlarged(kIconSide, false);
}

engine::Bitmap DesktopIcon(int side) {
    return Enlarged(side, true);
}
