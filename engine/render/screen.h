// The size of the game's screen in pixels and the part of it that is safe from notches.
// The backend sets both; every new World starts from the portrait reference.
#pragma once

#include "engine/core/rect.h"

namespace engine {

class Screen {
  public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    static int width() { return width_; }
    static int height() { return height_; }
    static Rect safeArea() { return safe_area_; }

    // Sizes below one pixel are raised to one, so an aspect ratio is always defined. A new size
    // also resets the safe area to the whole screen: the backend sets it again after a resize.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void Reset();

  private:
    static inline int width_ = kReferenceWidth;
    static inline int height_ = kReferenceHeight;
    static inline Rect safe_area_{0, 0, kReferenceWidth, kReferenceHeight};
};

}  // namespace engine
