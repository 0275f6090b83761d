// Static entry points of the advertisements used to pay prices. The game has no ads manager
// yet, so nothing is ever available and a request fails at once.
#pragma once

#include <functional>

struct AdManagerExtension {
    static bool IsRewardVideoAvailable() { return false; }
    static bool IsVideoAdsAvailable() { return false; }

    static void ExecuteRewardAds(const std::function<void()>& /*OnCompleted*/,
                                 const std::function<void()>& OnFailed) {
        if (OnFailed) OnFailed();
    }
    static void ExecuteVideoAds(const std::function<void()>& /*OnCompleted*/,
                                const std::function<void()>& OnFailed) {
        if (OnFailed) OnFailed();
    }
};
