// The interstitial shown a second after the hero dies. Its holder loads one interstitial, once:
// after it was shown, deaths show nothing more while the holder lives.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/ads/service/ad_service.h"

class InterAd : public engine::Behaviour {
  public:
    static constexpr const char* kTag = "InterAd";
    static constexpr float kDelaySeconds = 1;

    std::unique_ptr<ads::InterstitialAd> interstitial;

    void Awake() override;
    void Start() override;

    // True when it showed: loaded, and nothing else covered the screen.
    bool ShowAd();
    void ShowAd2();
    engine::Routine ShowAdAfterTwoSec();
    void DestroyInterstitialAd();
    bool IsLoaded() const { return interstitial && interstitial->IsLoaded(); }

    // Starts the delayed show on the scene's holder, when there is one.
    static void ShowAfterDeath();
};
