// The banner in the top-right corner, shown while its holder lives.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/ads/service/ad_service.h"

class BannerAd : public engine::Behaviour {
  public:
    std::unique_ptr<ads::BannerView> bannerView;

    void Awake() override;
    void Start() override;

    void ShowBanner();
    void DestroyBannerAd();
    bool IsShown() const { return bannerView && bannerView->IsLoaded(); }
};
