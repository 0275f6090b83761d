// Where things stand on the portrait screen (camera size 8: 9 × 16 world units, y up). Every
// scene builder reads these, so the bands of the screen are decided in one place.
#pragma once

namespace ScreenLayout {

inline constexpr float kHalfWidth = 4.5f;
inline constexpr float kHalfHeight = 8.0f;

// A screen taller than 9:16 shows more height, up to 9:21 (the viewport letterboxes past it):
// the bars keep their places at the view's top and bottom edges and the battle's sky and the
// inventory take the extra height. Covers over the whole screen are made this tall.
inline constexpr float kTallestHalfHeight = 10.5f;
inline constexpr float kCoverWidth = 2 * kHalfWidth, kCoverHeight = 2 * kTallestHalfHeight;

// Half the view's height on a screen of this many pixels: the view always spans the width, so
// a tall screen shows more height; a wide one keeps the 9:16 view (between bars).
constexpr float ViewHalfHeight(int width, int height) {
    if (width <= 0 || height <= 0 || width * 16 >= height * 9) return kHalfHeight;
    const float half = kHalfWidth * static_cast<float>(height) / static_cast<float>(width);
    return half < kTallestHalfHeight ? half : kTallestHalfHeight;
}

// Bands by world y, bottom to top.
inline constexpr float kBottomBarBottom = -8.0f, kBottomBarTop = -6.0f;
inline constexpr float kInventoryBottom = -6.0f, kInventoryTop = 0.1f;
inline constexpr float kTabBarBottom = 0.1f, kTabBarTop = 0.7f;
inline constexpr float kEquipmentBottom = 0.7f, kEquipmentTop = 2.4f;
inline constexpr float kBattleBottom = 2.4f, kBattleTop = 7.2f;
inline constexpr float kTopBarBottom = 7.2f, kTopBarTop = 8.0f;

// The battle.
inline constexpr float kPathY = 3.4f;  // where the fighters' feet stand
inline constexpr float kHeroX = -2.5f;
// Just past the right edge (4.5), so a new enemy is already peeking in as it spawns.
inline constexpr float kEnemySpawnX = 5.2f;
// The advertising banner's strip at the battle's top right, under the kill bar.
inline constexpr float kBannerBottom = 6.06f, kBannerTop = 6.54f;
// The highest a health bar's top stands: clear below the banner and the level row.
inline constexpr float kHpBarTop = kBannerBottom - 0.05f;
// The running boosts' icons stand in one row along the battle's bottom, under the fighters'
// feet, where no health bar ever comes.
inline constexpr float kBoostRowY = kBattleBottom + 0.4f;

// Readable text: a font of at least 12 CSS pixels on a phone 360 pixels wide. A font's CSS size
// is its em; the view spans the phone's width, 40 CSS pixels a unit there, so the em must be
// 0.3 units at least. The game's face (DotGothic16) sets a line 1.45 em high and a capital
// 0.79 em: a UI text, sized by its line, needs 0.435 units; a world text, sized by its
// capitals, 0.237 (the fallback face's proportions give more than 12 pixels at both).
inline constexpr float kMinFontEm = 12.0f / (360.0f / (2 * kHalfWidth));
inline constexpr float kFaceLineEm = 1.45f, kFaceCapEm = 0.79f;
inline constexpr float kMinTextSize = kMinFontEm * kFaceLineEm;      // a UI text's line
inline constexpr float kMinWorldTextSize = kMinFontEm * kFaceCapEm;  // a world text's capitals

}  // namespace ScreenLayout
