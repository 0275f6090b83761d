#include "game/ads/banner/banner_ad.h"

#include "game/ads/ad_settings.h"
#include "game/core/save/save_game.h"

void BannerAd::Awake() {
    DestroyBannerAd();
}

// A player's first session shows no advertisement the player did not ask for: it is the
// battle, the question and the tutorial.
void BannerAd::Start() {
    if (SaveGame::is_new_game) return;
    ShowBanner();
}

void BannerAd::ShowBanner() {
    ads::AdvertisingService* service = ads::AdServices::advertising();
    if (!service) return;
    bannerView = service->CreateBanner(AdSettings::Instance.banner_unit);
    if (bannerView) bannerView->LoadAd({});
}

void BannerAd::DestroyBannerAd() {
    bannerView.reset();
}
