#include "game/ads/interstitial/inter_ad.h"

#include "engine/core/scene.h"
#include "game/ads/ad_settings.h"
#include "game/ads/ads_state.h"
#include "game/core/save/save_game.h"
#include "game/core/state/game_state.h"

void InterAd::Awake() {
    DestroyInterstitialAd();
}

void InterAd::Start() {
    ads::AdvertisingService* service = ads::AdServices::advertising();
    if (!service) return;
    interstitial = service->CreateInterstitial(AdSettings::Instance.interstitial_unit);
    if (interstitial) interstitial->LoadAd({});
}

bool InterAd::ShowAd() {
    if (!IsLoaded()) return false;
    interstitial->Show();
    // A shown interstitial is used up; one still loaded could not show (another covers the
    // screen), and was not seen.
    if (interstitial->IsLoaded()) return false;
    ads_state.shown.push_back(AdsState::Kind::Interstitial);
    return true;
}

void InterAd::ShowAd2() {
    StartCoroutine(ShowAdAfterTwoSec());
}

engine::Routine InterAd::ShowAdAfterTwoSec() {
    co_await engine::Seconds{kDelaySeconds};
    if (ShowAd()) ads_state.isRealPause = false;
}

void InterAd::DestroyInterstitialAd() {
    interstitial.reset();
}

void InterAd::ShowAfterDeath() {
    if (SaveGame::is_new_game) return;  // nothing the player did not ask for in a first session
    engine::GameObject* holder = engine::FindWithTag(kTag);
    if (InterAd* ad = holder ? holder->GetComponent<InterAd>() : nullptr) ad->ShowAd2();
}
