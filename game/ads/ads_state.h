// The advertisements' run-time values, part of the game state so a new game starts with none.
#pragma once

#include <vector>

#include "game/ads/app_open/ads_block.h"

struct AdsState {
    // The kinds a dump names, in the order it lists them.
    enum class Kind { AppOpen, Interstitial, Rewarded, Video, RewardVideo };

    AdsBlock AdsDistrict;
    // The next return to the game is a return from outside, not from one of our advertisements.
    bool isRealPause = true;
    // Shown since the last dump read them.
    std::vector<Kind> shown;
};
