/*
 * Asks the service for a banner on start and loads it; without a service none is made and IsShown
 * stays false.
 */
#include "game/ads/banner/banner_ad.h"

#include "game/ads/ad_settings.h"

void BannerAd::Awake() {
    DestroyBannerAd();
}

void BannerAd::Start() {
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
