// The rewarded advertisement the player asks for, and the prize it grants once watched: the
// configured gems or coins (ad_prize_gems, ad_prize_coins: 5 and 5,000 as shipped), a boost or a
// skill level, or the earnings while away doubled. A fresh one loads after every close and
// every prize.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/ads/service/ad_service.h"

class RewAd : public engine::Behaviour {
  public:
    static constexpr const char* kTag = "AdRewarded";
    // The most icons a prize flies to its counter in.
    static constexpr int32_t kFlyingIcons = 15;

    std::optional<std::string> Prize;
    // What the boost or skill row that asked grants itself once the reward is earned; for the
    // gems and coins, what the asker counts then, before the grant is saved.
    std::function<void()> rowPrize;
    std::string RewardedUnitId;
    std::unique_ptr<ads::RewardedAd> rewardedAd;

    void OnEnable() override;

    // False when none is loaded: the player is told, nothing is granted.
    bool ShowAd();
    void ShowAdDiamond(std::function<void()> OnEarned = {});
    void ShowAdCoin(std::function<void()> OnEarned = {});
    void ShowAdBoost(std::function<void()> OnEarned);
    void ShowAdSkill(std::function<void()> OnEarned);
    // The Welcome back panel's doubled earnings, granted by the panel.
    void ShowAdAway(std::function<void()> OnEarned);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    void NewRequestion();

    bool IsLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }
    static RewAd* Find();

  private:
    // The one on screen paid its reward; a close without it tells the player none was earned.
    bool earned_ = true;

    void Request();
    void GrantDiamond();
    void GrantCoin();
};
