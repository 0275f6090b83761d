/*
 * Passes availability questions and show requests on to the awake ads manager, looked up anew on
 * each call. A request first registers its two callbacks and then shows the video, so the outcome
 * has somewhere to go.
 */
#include "game/ads/ad_manager_extension.h"

#include "game/ads/video/ads_manager.h"

bool AdManagerExtension::IsRewardVideoAvailable() {
    const AdsManager* manager = AdsManager::InstanceAwake();
    return manager && manager->IsRewardVideoAvailable();
}

bool AdManagerExtension::IsVideoAdsAvailable() {
    const AdsManager* manager = AdsManager::InstanceAwake();
    return manager && manager->IsVideoAvailable();
}

void AdManagerExtension::ExecuteRewardAds(const std::function<void()>& OnCompleted,
                                          const std::function<void()>& OnFailed) {
    AdsManager* manager = AdsManager::InstanceAwake();
    if (!manager) {
        // Either callback may be empty, and calling an empty std::function throws.
        if (OnFailed) OnFailed();
        return;
    }
    manager->RegisterEventReward(OnCompleted, OnFailed);
    manager->ShowRewardVideo();
}

void AdManagerExtension::ExecuteVideoAds(const std::function<void()>& OnCompleted,
                                         const std::function<void()>& OnFailed) {
    AdsManager* manager = AdsManager::InstanceAwake();
    if (!manager) {
        if (OnFailed) OnFailed();
        return;
    }
    // Registered before showing, in case the outcome arrives during the call.
    manager->RegisterEventVideo(OnCompleted, OnFailed);
    manager->ShowVideo();
}
