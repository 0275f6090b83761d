// Static entry points of the video advertisements that pay prices in the currency Ads. Without
// an ads manager nothing is available and a request fails at once.
#pragma once

#include <functional>

struct AdManagerExtension {
    static bool IsRewardVideoAvailable();
    static bool IsVideoAdsAvailable();

    static void ExecuteRewardAds(const std::function<void()>& OnCompleted,
                                 const std::function<void()>& OnFailed);
    static void ExecuteVideoAds(const std::function<void()>& OnCompleted,
                                const std::function<void()>& OnFailed);
};
