/*
 * Takes one app-open advertisement from loading through showing to the next load. Initialization
 * may start the first load, the load's answer stores the advertisement, and a dismissal requests
 * another. Each service callback holds a weak reference to a token this block owns, so replacing
 * the token silences answers still on their way. The callbacks reach the block through
 * AdsEngine::AdsDistrict, not through the object that made the request, so they rely on there
 * being one shared block.
 */
#include "game/ads/app_open/ads_block.h"

#include "engine/app/application.h"
#include "engine/core/time.h"
#include "game/ads/ad_settings.h"
#include "game/ads/ads_state.h"
#include "game/core/state/game_state.h"

// Resetting the state assigns into the same object, so this reference stays valid across new
// games.
AdsBlock& AdsEngine::AdsDistrict = ads_state.AdsDistrict;

void AdsBlock::Initializations(bool personalization_Answer) {
    _personalizationAdsUser_Answer = personalization_Answer;
    ads::AdvertisingService* service = ads::AdServices::advertising();
    if (!service) return;
    init_token_ = std::make_shared<char>();
    service->Initialize(personalization_Answer, [token = std::weak_ptr<char>(init_token_)] {
        if (token.expired()) return;
        if (AdsEngine::AdsDistrict.MayLoadAppOpenAd())
            AdsEngine::AdsDistrict.RequestAndLoadAppOpenAd();
    });
}

void AdsBlock::RequestAndLoadAppOpenAd() {
    _appOpenAd.reset();
    ads::AdvertisingService* service = ads::AdServices::advertising();
    if (!service) return;
    // Made before the call, so an answer that comes at once finds it alive, while an earlier
    // load's answer finds its own expired.
    load_token_ = std::make_shared<char>();
    service->LoadAppOpenAd(
        AdSettings::Instance.app_open_unit, GetAdRequest(),
        [token = std::weak_ptr<char>(load_token_)](std::unique_ptr<ads::AppOpenAd> ad,
                                                   std::optional<ads::AdError> error) {
            if (token.expired()) return;
            AdsEngine::AdsDistrict.adLoadAppOpenedCallback(std::move(ad), std::move(error));
        });
}

void AdsBlock::adLoadAppOpenedCallback(std::unique_ptr<ads::AppOpenAd> ad,
                                       std::optional<ads::AdError> error) {
    if (error || !ad) {
        AppOnenedAdLoad = false;
        _appOpenAd.reset();
        return;
    }
    AppOnenedAdLoad = true;
    _AppOpenedLoadTime = engine::Time::unscaledTimeAsDouble();
    _appOpenAd = std::move(ad);
}

void AdsBlock::ShowAppOpenAd() {
    // This return was caused by our own advertisement, so the flag is used up and nothing is
    // shown; the next return goes ahead.
    if (_isResumeGameOnShowingAd) {
        _isResumeGameOnShowingAd = false;
        return;
    }
    if (!_appOpenAd) {
        AppOnenedAdLoad = false;
        return;
    }
    // An advertisement that is too old is replaced, not shown, and this call shows nothing even if
    // the new one arrives at once.
    if (engine::Time::unscaledTimeAsDouble() - _AppOpenedLoadTime > kMaxAgeSeconds) {
        RequestAndLoadAppOpenAd();
        return;
    }
    // The handlers live in the advertisement this block owns, so they end with it.
    _appOpenAd->OnAdDidDismissFullScreenContent = [] {
        AdsEngine::AdsDistrict.HandleAdDidDismissFullScreenContent_AppOpened();
    };
    _appOpenAd->OnAdFailedToPresentFullScreenContent = [](const ads::AdError&) {
        AdsEngine::AdsDistrict.HandleAdFailedToPresentFullScreenContent_AppOpened();
    };
    _appOpenAd->OnAdDidPresentFullScreenContent = [] {
        AdsEngine::AdsDistrict.HandleAdDidPresentFullScreenContent_AppOpened();
    };
    // Noted before Show, so one that then fails to present is still listed.
    ads_state.shown.push_back(AdsState::Kind::AppOpen);
    _appOpenAd->Show();
}

void AdsBlock::HandleAdDidDismissFullScreenContent_AppOpened() {
    AppOnenedAdLoad = false;
    LeftScreen();
    RequestAndLoadAppOpenAd();
}

// Unlike a dismissal, a failure requests no new load here.
void AdsBlock::HandleAdFailedToPresentFullScreenContent_AppOpened() {
    AppOnenedAdLoad = false;
    LeftScreen();
}

// Gone with the game on screen, the advertisement either never left the game (ours is drawn in
// it) or its own return has been seen already: the next return is a real one.
void AdsBlock::LeftScreen() {
    // While the application is still paused the flag stays set, so the coming return is recognised
    // as the advertisement's own.
    if (!engine::Application::isPaused()) _isResumeGameOnShowingAd = false;
}

void AdsBlock::HandleAdDidPresentFullScreenContent_AppOpened() {
    _isResumeGameOnShowingAd = true;
}

void AdsBlock::AdsDesrtoy() {
    _appOpenAd.reset();
    // A load still on its way would bring back what was just withdrawn.
    load_token_ = std::make_shared<char>();
    AppOnenedAdLoad = false;
}

void AdsBlock::AdsOnDisable() {
    // Dropping the advertisement alone would not last: this flag makes later LoadAds calls do
    // nothing until AdsOnEnable clears it.
    AdsDisable = true;
    AdsDesrtoy();
}

void AdsBlock::AdsOnEnable() {
    AdsDisable = false;
    RequestAndLoadAppOpenAd();
}

void AdsBlock::LoadAds() {
    if (!AdsDisable) RequestAndLoadAppOpenAd();
}
