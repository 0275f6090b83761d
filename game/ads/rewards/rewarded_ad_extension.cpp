#include "game/ads/rewards/rewarded_ad_extension.h"

#include "game/core/rules/currency.h"
#include "game/framework/sound/sound_manager.h"
#include "game/ui/messages/message_extension.h"

void RewardedAdExtension::ShowAdDiamond() {
    MessageExtension::MessageNotCurrency(Currency::CurrencyId::Ads);
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void RewardedAdExtension::ShowAdCoin() {
    MessageExtension::MessageNotCurrency(Currency::CurrencyId::Ads);
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void RewardedAdExtension::ShowAdSkill(engine::GameObject&) {
    MessageExtension::MessageNotCurrency(Currency::CurrencyId::Ads);
}

void RewardedAdExtension::ShowAdBoost(engine::GameObject&) {
    MessageExtension::MessageNotCurrency(Currency::CurrencyId::Ads);
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}
