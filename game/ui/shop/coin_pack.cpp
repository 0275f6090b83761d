#include "game/ui/shop/coin_pack.h"

#include <string>

#include "game/ads/rewards/rewarded_ad_extension.h"
#include "game/core/rules/currency.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/sound/sound_manager.h"
#include "game/kit/messages/message_extension.h"
#include "game/ui/shop/shop_rewards.h"

void CoinPack::Init() {
    ShopRewards::ShowRibbon(coin_data.GetDescriptionSale(), transform_sale_cover.get(),
                            description_sale.get());
    if (label_price) label_price->text = std::to_string(coin_data.GetPrice());
}

void CoinPack::RefreshEarn() {
    if (label_name)
        label_name->text = TextFormat::Format(AppLanguages::Text_coin_pack_name, coin_data.value);
}

void CoinPack::InteractBuy() {
    UserData& user = UserData::Instance;
    // A pack written with a negative number would pay gems or take coins: it sells nothing.
    const bool sellable = coin_data.value >= 0 && coin_data.price_gem >= 0;
    if (sellable && user.Diamond < coin_data.GetPrice()) {
        MessageExtension::MessageNotCurrency(Currency::CurrencyId::Gems);
    } else if (sellable) {
        Currency::Add(user.Coin, coin_data.GetValue());
        user.Diamond -= coin_data.GetPrice();
        SaveGame::Save();
        ActionExtension::PostActionEvent(ActionEnums::ActionID::RefreshDiamond);
        // The coin counter counts up as the coins land, not before.
        ShopRewards::FlyCoins(coin_data.GetValue(), gameObject());
        SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Purchase_Coin_Completed);
    }
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void CoinPack::InteractBuy2() {
    RewardedAdExtension::ShowAdCoin();
}
