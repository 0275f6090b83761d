// The local provider's screen: a canvas of its own above everything the game draws (the
// loading screen too, as a network's advertisement covers the whole app), kept across scenes.
#pragma once

#include <memory>

#include "game/ads/local/local_ad_stage.h"
#include "game/kit/screen_layout.h"

class LocalAdScreen;

namespace LocalAdLayout {

// Where the banner strip stands: under the top bar's right counter, left of the boss button and
// below the kill bar, so it covers none of them; health bars stay below it.
inline constexpr float kBannerLeft = -0.2f, kBannerRight = 2.8f;
inline constexpr float kBannerBottom = ScreenLayout::kBannerBottom;
inline constexpr float kBannerTop = ScreenLayout::kBannerTop;

}  // namespace LocalAdLayout

// Builds the canvas with the sample (hidden) and the banner strip (hidden) in the current
// world and hands back the screen driving `stage`.
LocalAdScreen& BuildLocalAdScreen(std::weak_ptr<ads::local::LocalAdStage> stage);
