/*
 * Passes a prize request on to the scene's RewAd, looked up by its tag at each call so that no
 * pointer is kept across scenes. With no RewAd there, the player gets the message, the callback is
 * dropped unrun, and the click is still played for the prizes that have one.
 */
#include "game/ads/rewards/rewarded_ad_extension.h"

#include <utility>

#include "game/ads/rewards/rew_ad.h"
#include "game/core/rules/currency.h"
#include "game/kit/messages/message_extension.h"
#include "game/sound/sound_manager.h"

namespace {

// Without the scene's holder no advertisement can be shown: the player reads that none is ready.
RewAd* FindOrTell() {
    RewAd* ad = RewAd::Find();
    if (!ad) MessageExtension::MessageNotCurrency(Currency::CurrencyId::Ads);
    return ad;
}

void PlayClick() {
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

}  // namespace

// RewAd plays the click itself, so it is played here only when there is none; otherwise it would
// sound twice.
void RewardedAdExtension::ShowAdDiamond(std::function<void()> OnEarned) {
    if (RewAd* ad = FindOrTell())
        ad->ShowAdDiamond(std::move(OnEarned));
    else
        PlayClick();
}

void RewardedAdExtension::ShowAdCoin(std::function<void()> OnEarned) {
    if (RewAd* ad = FindOrTell())
        ad->ShowAdCoin(std::move(OnEarned));
    else
        PlayClick();
}

// No click in either case, as RewAd's skill call plays none.
void RewardedAdExtension::ShowAdSkill(std::function<void()> OnEarned) {
    if (RewAd* ad = FindOrTell()) ad->ShowAdSkill(std::move(OnEarned));
}

void RewardedAdExtension::ShowAdBoost(std::function<void()> OnEarned) {
    if (RewAd* ad = FindOrTell())
        ad->ShowAdBoost(std::move(OnEarned));
    else
        PlayClick();
}

void RewardedAdExtension::ShowAdAway(std::function<void()> OnEarned) {
    if (RewAd* ad = FindOrTell())
        ad->ShowAdAway(std::move(OnEarned));
    else
        PlayClick();
}
