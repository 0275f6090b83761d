// The advertisements' run-time values. They are the advertisements' own, beside the game state:
// a new game resets both, so it starts with no advertisement loaded or shown.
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

    void Reset() { *this = AdsState{}; }
};

// AdsEngine::AdsDistrict, AppOpenAdStarter::isRealPause and the shown kinds refer into it.
extern AdsState ads_state;
