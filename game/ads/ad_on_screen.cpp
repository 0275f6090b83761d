/*
 * Asks the advertising service first and the video service second, and translates whatever is
 * showing into one shared kind. A null service is skipped, so the answer is empty when neither has
 * anything on screen.
 */
#include "game/ads/ad_on_screen.h"

#include "game/ads/service/ad_service.h"
#include "game/ads/video/ads_manager.h"

std::optional<AdsState::Kind> AdOnScreen() {
    if (const ads::AdvertisingService* service = ads::AdServices::advertising())
        if (const auto ad = service->Showing()) switch (*ad) {
                case ads::FullScreenAd::AppOpen:
                    return AdsState::Kind::AppOpen;
                case ads::FullScreenAd::Interstitial:
                    return AdsState::Kind::Interstitial;
                case ads::FullScreenAd::Rewarded:
                    return AdsState::Kind::Rewarded;
            }
    // Videos are told apart by placement alone: anything but the reward placement counts as a
    // plain video.
    if (const ads::VideoAdService* service = ads::AdServices::video())
        if (const auto placement = service->Showing())
            return *placement == AdsManager::rewardVideoId ? AdsState::Kind::RewardVideo
                                                           : AdsState::Kind::Video;
    return std::nullopt;
}
