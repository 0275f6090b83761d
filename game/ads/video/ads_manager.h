// The video advertisements that pay a price in the currency Ads: a rewarded placement, whose
// skipping fails the purchase, and a plain one, whose skipping is no answer at all.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/subscription.h"
#include "game/ads/service/ad_service.h"
#include "game/core/wallet/wallet.h"
#include "game/framework/singleton.h"

class AdsManager : public Singleton<AdsManager> {
  public:
    static constexpr std::string_view rewardVideoId = "rewardedVideo";
    static constexpr std::string_view videoId = "video";

    bool isDebug = false;
    bool isInit = false;
    std::function<void()> onRewardVideoCompleted;
    std::function<void()> onRewardVideoFailed;
    std::function<void()> onVideoCompleted;
    std::function<void()> onVideoFailed;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void RegisterEventReward(std::function<void()> _onRewardVideoCompleted,
                             std::function<void()> _onRewardVideoFailed);
    void RegisterEventVideo(std::function<void()> _onVideoCompleted,
                            std::function<void()> _onVideoFailed);
    bool IsRewardVideoAvailable() const;
    bool IsVideoAvailable() const;
    void ShowRewardVideo();
    void ShowVideo();
    // The wallet's ad payer: the rewarded placement when one is ready, else the plain one, else
    // refused at once. A rewarded one the player skips is refused as not watched.
    void PayWithAd(const std::function<void()>& paid,
                   const std::function<void(Wallet::AdRefusal)>& refused);

    // Throws std::out_of_range for a result outside the three.
    void OnPlacementFinished(std::string_view placement, ads::ShowResult result);

  private:
    void Init();
    static bool IsReady(std::string_view placement);

    // The result being answered, for the refusal to tell a skip from a failure.
    ads::ShowResult answering_ = ads::ShowResult::Finished;
    engine::Subscription listener_;
    engine::Subscription wallet_payer_;
};
