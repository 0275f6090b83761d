/*
 * Fills a coin pack's labels and pays coins in two ways: the pack's own amount for gems through
 * the wallet, or the prize set in GameConfig for a video. Init writes the prices and amounts, but
 * the name comes from RefreshEarn, so a pack needs both calls before it is complete.
 */
#include "game/ui/shop/coin_pack.h"

#include <string>

#include "game/ads/rewards/rewarded_ad_extension.h"
#include "game/core/data/game_config.h"
#include "game/core/rules/currency.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/core/wallet/wallet.h"
#include "game/sound/sound_manager.h"
#include "game/ui/shop/shop_rewards.h"
#include "game/ui/shop/shop_videos.h"

void CoinPack::Init() {
    ShopRewards::ShowRibbon(coin_data.GetDescriptionSale(), transform_sale_cover.get(),
                            description_sale.get());
    if (label_price) label_price->text = std::to_string(coin_data.GetPrice());
    if (label_pays)
        label_pays->text = ShopRewards::PaysText(Currency::CurrencyId::Coins, coin_data.value);
    if (label_ad_pays)
        label_ad_pays->text =
            ShopRewards::PaysText(Currency::CurrencyId::Coins, GameConfig::Instance.ad_prize_coins);
    ShowVideosLeft();
}

// The count belongs to the shop and not to the pack, so a video watched for one pack changes this
// text on the others too.
void CoinPack::ShowVideosLeft() {
    if (label_ad_price) label_ad_price->text = ShopVideos::LeftText();
}

void CoinPack::RefreshEarn() {
    if (label_name)
        label_name->text = TextFormat::Format(AppLanguages::Text_coin_pack_name,
                                              TextFormat::Grouped(coin_data.value));
}

void CoinPack::InteractBuy() {
    // A pack written with a negative number would pay gems or take coins: it sells nothing.
    const bool sellable = coin_data.value >= 0 && coin_data.price_gem >= 0;
    // The coin counter counts up as the coins land, not before.
    Wallet::Prize coins =
        ShopRewards::PackPrize(Currency::CurrencyId::Coins, coin_data.GetValue(), gameObject());
    coins.unflown = Wallet::Unflown::Nothing;
    // The check comes first, so a pack with a negative number never reaches the wallet. The
    // purchase sound needs a completed exchange; the click below plays either way.
    if (sellable && Wallet::Exchange(Currency::CurrencyId::Gems, coin_data.GetPrice(), coins))
        SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Purchase_Coin_Completed);
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void CoinPack::InteractBuy2() {
    if (!ShopVideos::Ask()) {
        SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
        return;
    }
    // The counting is handed over as a callback, so the press itself does not count a video.
    RewardedAdExtension::ShowAdCoin([] { ShopVideos::Count(); });
}
