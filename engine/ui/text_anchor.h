// Where content sits inside a rect: text inside its box, children inside a layout group.
// Read as vertical × horizontal (Upper/Middle/Lower × Left/Center/Right).
#pragma once

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 for left or lower, 0.5 for centre or middle, 1 for right or upper.
inline float HorizontalFraction(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
inline float VerticalFraction(TextAnchor a) {
    return 1 - static_cast<int>(a) / 3 * 0.5f;
}

}  // namespace engine
