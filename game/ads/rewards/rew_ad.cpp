#include "game/ads/rewards/rew_ad.h"

#include "engine/core/guard.h"
#include "engine/core/scene.h"
#include "game/ads/ads_state.h"
#include "game/battle/hud/battle_effects.h"
#include "game/core/rules/currency.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/state/game_state.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/sound/sound_manager.h"
#include "game/items/boosts/boost_property.h"
#include "game/items/skills/skill_property.h"
#include "game/kit/counter_positions.h"
#include "game/kit/messages/message_extension.h"

namespace {

constexpr const char* kPrizeDiamond = "diamond5";
constexpr const char* kPrizeCoin = "coin5000";
constexpr const char* kPrizeBoost = "boost";
constexpr const char* kPrizeSkill = "skill";

}  // namespace

RewAd* RewAd::Find() {
    engine::GameObject* holder = engine::FindWithTag(kTag);
    return holder ? holder->GetComponent<RewAd>() : nullptr;
}

void RewAd::OnEnable() {
    Request();
}

void RewAd::NewRequestion() {
    rewardedAd.reset();
    Request();
}

void RewAd::Request() {
    ads::AdvertisingService* service = ads::AdServices::advertising();
    if (!service) return;
    rewardedAd = service->CreateRewarded(RewardedUnitId);
    if (!rewardedAd) return;
    rewardedAd->LoadAd({});
    rewardedAd->OnUserEarnedReward = engine::Guarded(this, &RewAd::HandleUserEarnedReward);
    rewardedAd->OnAdClosed = engine::Guarded(this, &RewAd::HandleRewardedAdClosed);
}

bool RewAd::ShowAd() {
    if (!IsLoaded()) {
        MessageExtension::MessageNotCurrency(Currency::CurrencyId::Ads);
        return false;
    }
    game_state.ads.shown.push_back(AdsState::Kind::Rewarded);
    rewardedAd->Show();
    game_state.ads.isRealPause = false;
    return true;
}

void RewAd::ShowAdDiamond() {
    Prize = kPrizeDiamond;
    ShowAd();
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void RewAd::ShowAdCoin() {
    Prize = kPrizeCoin;
    ShowAd();
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void RewAd::ShowAdBoost(engine::GameObject& booster) {
    boostProperty = booster.GetComponent<BoostProperty>();
    Prize = kPrizeBoost;
    ShowAd();
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void RewAd::ShowAdSkill(engine::GameObject& skill) {
    skillProperty = skill.GetComponent<SkillProperty>();
    Prize = kPrizeSkill;
    ShowAd();
}

void RewAd::HandleRewardedAdClosed() {
    NewRequestion();
}

void RewAd::HandleUserEarnedReward() {
    if (!Prize) return;
    if (*Prize == kPrizeDiamond) {
        GrantDiamond();
    } else if (*Prize == kPrizeCoin) {
        GrantCoin();
    } else if (*Prize == kPrizeBoost) {
        if (BoostProperty* row = boostProperty.get()) row->OnBuyCompleted2();
    } else if (*Prize == kPrizeSkill) {
        if (SkillProperty* row = skillProperty.get()) row->OnBuyCompleted2();
    } else {
        return;
    }
    NewRequestion();
}

void RewAd::GrantDiamond() {
    Currency::Add(UserData::Instance.Diamond, kGems);
    SaveGame::Save();
    BattleEffects* effects = BattleEffects::Instance.get();
    if (!effects) {
        ActionExtension::PostActionEvent(ActionEnums::ActionID::RefreshDiamond);
        return;
    }
    const engine::Vector3 from = transform().position();
    const engine::Vector3 to = CounterPositions::Gem(from);
    effects->InitFxDiamond(kGems, from, to, kFlyingIcons);
}

void RewAd::GrantCoin() {
    Currency::Add(UserData::Instance.Coin, kCoins);
    SaveGame::Save();
    if (BattleEffects* effects = BattleEffects::Instance.get()) {
        const engine::Vector3 from = transform().position();
        const engine::Vector3 to = CounterPositions::Coin(from);
        effects->InitFxCoin(kCoins, from, to, kFlyingIcons);
    } else {
        // As the gem prize does: with nothing flying, the counter is told at once.
        ActionExtension::PostActionEvent(ActionEnums::ActionID::RefreshCoin);
    }
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Purchase_Coin_Completed);
}
