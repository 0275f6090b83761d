// The app-open advertisement: one shared state, loaded once the service starts, shown at the
// start of the game and at each return to it, and withdrawn once it is older than four hours.
#pragma once

#include <memory>
#include <optional>

#include "game/ads/service/ad_service.h"

class AdsBlock {
  public:
    bool _personalizationAdsUser_Answer = false;
    bool AppOnenedAdLoad = false;
    // Set as one shows: the return from it, when it made the game leave, is not a real one.
    bool _isResumeGameOnShowingAd = false;
    bool AdsDisable = false;
    // The player has answered the personalisation question, as the question tells it: before
    // that no app-open advertisement loads, so none is served before consent is asked.
    bool _personalizationAdsUser_Statement = false;
    // In seconds of the game's unscaled clock.
    double _AppOpenedLoadTime = 0;
    std::unique_ptr<ads::AppOpenAd> _appOpenAd;

    // An advertisement loaded longer ago than this is stale.
    static constexpr double kMaxAgeSeconds = 4 * 60 * 60;

    void Initializations(bool personalization_Answer);
    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void AdsDesrtoy();
    void AdsOnDisable();
    void AdsOnEnable();
    void LoadAds();
    // Neither switched off nor waiting for the answer.
    bool MayLoadAppOpenAd() const { return !AdsDisable && _personalizationAdsUser_Statement; }
    static ads::AdRequest GetAdRequest() { return {}; }

    void adLoadAppOpenedCallback(std::unique_ptr<ads::AppOpenAd> ad,
                                 std::optional<ads::AdError> error);
    void HandleAdDidDismissFullScreenContent_AppOpened();
    void HandleAdFailedToPresentFullScreenContent_AppOpened();
    void HandleAdDidPresentFullScreenContent_AppOpened();

  private:
    void LeftScreen();

    // The service keeps the callbacks it was handed: an answer to a load or a start that a newer
    // one, or a new game, replaced finds its token gone and is dropped.
    std::shared_ptr<char> load_token_ = std::make_shared<char>();
    std::shared_ptr<char> init_token_ = std::make_shared<char>();
};

struct AdsEngine {
    // Lives in the game state, so a new game starts with nothing loaded.
    static AdsBlock& AdsDistrict;
};
