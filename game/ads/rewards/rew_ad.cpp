/*
 * Keeps one rewarded advertisement loading or loaded and pays the prize the player asked for. The
 * calls named for a prize store it with the asker's callback, then show; the provider later calls
 * HandleUserEarnedReward, which pays, and HandleRewardedAdClosed, which tells the player when
 * nothing was earned. Both lead to NewRequestion, so a fresh advertisement starts loading for the
 * next time. earned_ links the two handlers during a showing.
 */
#include "game/ads/rewards/rew_ad.h"

#include <utility>

#include "engine/core/guard.h"
#include "engine/core/scene.h"
#include "game/ads/ads_state.h"
#include "game/core/data/game_config.h"
#include "game/core/flow/player_message.h"
#include "game/core/rules/currency.h"
#include "game/core/state/game_state.h"
#include "game/core/texts/app_languages.h"
#include "game/core/wallet/wallet.h"
#include "game/kit/messages/message_extension.h"
#include "game/sound/sound_manager.h"

namespace {

constexpr const char* kPrizeDiamond = "diamond5";
constexpr const char* kPrizeCoin = "coin5000";
constexpr const char* kPrizeBoost = "boost";
constexpr const char* kPrizeSkill = "skill";
constexpr const char* kPrizeAway = "away";

}  // namespace

RewAd* RewAd::Find() {
    engine::GameObject* holder = engine::FindWithTag(kTag);
    return holder ? holder->GetComponent<RewAd>() : nullptr;
}

void RewAd::OnEnable() {
    Request();
}

void RewAd::NewRequestion() {
    // Dropped first, so with no service installed no used advertisement is left behind.
    rewardedAd.reset();
    Request();
}

void RewAd::Request() {
    ads::AdvertisingService* service = ads::AdServices::advertising();
    if (!service) return;
    rewardedAd = service->CreateRewarded(RewardedUnitId);
    if (!rewardedAd) return;
    rewardedAd->LoadAd({});
    // Attaching after LoadAd is in time, as providers never call back from inside the call that
    // asked. Guarded, as the provider may keep a copy longer than this component lives.
    rewardedAd->OnUserEarnedReward = engine::Guarded(this, &RewAd::HandleUserEarnedReward);
    rewardedAd->OnAdClosed = engine::Guarded(this, &RewAd::HandleRewardedAdClosed);
}

bool RewAd::ShowAd() {
    if (!IsLoaded()) {
        MessageExtension::MessageNotCurrency(Currency::CurrencyId::Ads);
        return false;
    }
    ads_state.shown.push_back(AdsState::Kind::Rewarded);
    // Cleared before the showing, so a close that arrives with no reward before it is told to the
    // player.
    earned_ = false;
    rewardedAd->Show();
    ads_state.isRealPause = false;
    return true;
}

void RewAd::ShowAdDiamond(std::function<void()> OnEarned) {
    // Prize and callback are stored before the showing, as HandleUserEarnedReward reads them only
    // when the reward comes.
    rowPrize = std::move(OnEarned);
    Prize = kPrizeDiamond;
    ShowAd();
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void RewAd::ShowAdCoin(std::function<void()> OnEarned) {
    rowPrize = std::move(OnEarned);
    Prize = kPrizeCoin;
    ShowAd();
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void RewAd::ShowAdBoost(std::function<void()> OnEarned) {
    rowPrize = std::move(OnEarned);
    Prize = kPrizeBoost;
    ShowAd();
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void RewAd::ShowAdSkill(std::function<void()> OnEarned) {
    rowPrize = std::move(OnEarned);
    Prize = kPrizeSkill;
    ShowAd();
}

void RewAd::ShowAdAway(std::function<void()> OnEarned) {
    rowPrize = std::move(OnEarned);
    Prize = kPrizeAway;
    ShowAd();
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void RewAd::HandleRewardedAdClosed() {
    // Closed before the reward: skipped, or it failed on the way.
    if (!earned_) PlayerMessage::Say(AppLanguages::Text_Reward_Not_Earned);
    earned_ = true;  // said once; a later close of the same one says nothing
    NewRequestion();
}

void RewAd::HandleUserEarnedReward() {
    earned_ = true;
    if (!Prize) return;
    if (*Prize == kPrizeDiamond || *Prize == kPrizeCoin) {
        // Runs before the grant, so what the asker counts is in place when the grant is saved. A
        // copy, as the callback may replace rowPrize.
        if (const std::function<void()> counted = rowPrize) counted();
        if (*Prize == kPrizeDiamond) {
            GrantDiamond();
        } else {
            GrantCoin();
        }
    } else if (*Prize == kPrizeBoost || *Prize == kPrizeSkill || *Prize == kPrizeAway) {
        // A copy: the row's prize may ask for the next advertisement.
        if (const std::function<void()> prize = rowPrize) prize();
    } else {
        return;
    }
    // Replaces the advertisement whose handler is running; the provider works from copies, and its
    // close call still arrives and finds earned_ true.
    NewRequestion();
}

void RewAd::GrantDiamond() {
    Wallet::Grant({.currency = Currency::CurrencyId::Gems,
                   .amount = GameConfig::Instance.ad_prize_gems,
                   .from = transform().position(),
                   .icons = kFlyingIcons});
}

void RewAd::GrantCoin() {
    Wallet::Grant({.currency = Currency::CurrencyId::Coins,
                   .amount = GameConfig::Instance.ad_prize_coins,
                   .from = transform().position(),
                   .icons = kFlyingIcons});
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Purchase_Coin_Completed);
}
