// The screen's size and safe area.
#include "engine/render/screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    safe_area_ = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void Screen::SetSafeArea(Rect area) {
    // Kept as given, without clipping to the screen, until the next SetSize or Reset.
    safe_area_ = area;
}

void Screen::Reset() {
    // Going through SetSize also drops a safe area set earlier.
    SetSize(kReferenceWidth, kReferenceHeight);
}

}  // namespace engine
