/*
 * Builds the JSON description of the advertisements from the services, the holders found in the
 * scenes and the shared state. Both entry points go through OnScreen for the showing and loaded
 * parts, and the full description then adds the banner, the prize and the shown kinds.
 */
#include "game/ads/ads_describe.h"

#include "engine/core/scene.h"
#include "game/ads/ad_on_screen.h"
#include "game/ads/ads_state.h"
#include "game/ads/banner/banner_ad.h"
#include "game/ads/interstitial/inter_ad.h"
#include "game/ads/rewards/rew_ad.h"
#include "game/ads/video/ads_manager.h"
#include "game/core/state/game_state.h"

namespace {

// The switch has no default, so a compiler can warn when a new kind lacks a name; the last return
// serves only values outside the enum.
const char* KindName(AdsState::Kind kind) {
    switch (kind) {
        case AdsState::Kind::AppOpen:
            return "app_open";
        case AdsState::Kind::Interstitial:
            return "interstitial";
        case AdsState::Kind::Rewarded:
            return "rewarded";
        case AdsState::Kind::Video:
            return "video";
        case AdsState::Kind::RewardVideo:
            return "reward_video";
    }
    return "";
}

bool IsVideoReady(std::string_view placement) {
    const ads::VideoAdService* service = ads::AdServices::video();
    return service && service->IsReady(placement);
}

// May return null, so each use tests the pointer before reading from it.
template <class T>
const T* FindHolder() {
    return engine::FindObjectOfType<T>();
}

// The rewarded holder is passed in: finding it walks every scene.
engine::json::Document OnScreen(const RewAd* rewarded) {
    // Nothing on screen is written as null, not as an empty name.
    const auto showing = AdOnScreen();
    const InterAd* inter = FindHolder<InterAd>();
    return {
        {"showing", showing ? engine::json::Document(KindName(*showing)) : nullptr},
        {"loaded",
         {
             {"app_open", AdsEngine::AdsDistrict.AppOnenedAdLoad},
             {"interstitial", inter && inter->IsLoaded()},
             {"rewarded", rewarded && rewarded->IsLoaded()},
             {"video", IsVideoReady(AdsManager::videoId)},
             {"reward_video", IsVideoReady(AdsManager::rewardVideoId)},
         }},
    };
}

}  // namespace

engine::json::Document DescribeAdsOnScreen() {
    return OnScreen(FindHolder<RewAd>());
}

engine::json::Document DescribeAds() {
    const RewAd* rewarded = FindHolder<RewAd>();
    engine::json::Document out = OnScreen(rewarded);
    const BannerAd* banner = FindHolder<BannerAd>();
    engine::json::Document shown = engine::json::Document::array();
    for (AdsState::Kind kind : ads_state.shown) shown.push_back(KindName(kind));
    // Emptied only after the names are copied: a kind shown between two full dumps appears in the
    // later one and in no dump after that.
    ads_state.shown.clear();
    out.update({
        {"banner", banner && banner->IsShown()},
        {"prize", rewarded && rewarded->Prize ? engine::json::Document(*rewarded->Prize) : nullptr},
        {"shown", std::move(shown)},
    });
    return out;
}
