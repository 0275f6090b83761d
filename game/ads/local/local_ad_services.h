// Our own advertisement provider behind the game's advertising interface: every kind loads after
// a short wait of game time and shows a sample drawn by the game itself. Nothing leaves the
// machine and nothing about the player is kept; the personalisation answer changes nothing here.
#pragma once

#include <memory>

#include "game/ads/local/local_ad_stage.h"
#include "game/ads/service/ad_service.h"

namespace ads::local {

class LocalAdvertising : public AdvertisingService {
  public:
    explicit LocalAdvertising(std::shared_ptr<LocalAdStage> stage) : stage_(std::move(stage)) {}

    void Initialize(bool personalized, std::function<void()> on_initialized) override;
    void LoadAppOpenAd(std::string_view unit_id, const AdRequest& request,
                       AppOpenLoaded on_loaded) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unit_id) override;
    std::unique_ptr<BannerView> CreateBanner(std::string_view unit_id) override;
    std::unique_ptr<RewardedAd> CreateRewarded(std::string_view unit_id) override;
    std::optional<FullScreenAd> Showing() const override;

  private:
    std::shared_ptr<LocalAdStage> stage_;
};

// The placements "rewardedVideo" (no skip button) and "video" (with one).
class LocalVideoAds : public VideoAdService {
  public:
    explicit LocalVideoAds(std::shared_ptr<LocalAdStage> stage);

    void Initialize(std::string_view game_id, bool test_mode) override;
    engine::Subscription AddListener(VideoAdListener listener) override;
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement) override;
    std::optional<std::string> Showing() const override;

    // Shared with the stage's callbacks, which may run after this service is gone.
    struct State;

  private:
    std::shared_ptr<LocalAdStage> stage_;
    std::shared_ptr<State> state_;
};

// Installs both services on one new stage and hands the stage back, so a script can answer
// the advertisement on screen.
std::shared_ptr<LocalAdStage> InstallLocalAds(LocalAdSettings settings);

}  // namespace ads::local
