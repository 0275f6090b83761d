/*
 * Fills a gem pack's labels and offers two videos that draw on the same hourly count. The first
 * button grants the pack's own diamond_data.value through OnWatched; the second leaves the prize
 * to RewardedAdExtension and only passes on the counting. Labels taken from the pack's data are
 * written once in Init, and later refreshes touch just the count.
 */
#include "game/ui/shop/diamond_pack.h"

#include <string>

#include "engine/core/guard.h"
#include "game/ads/rewards/rewarded_ad_extension.h"
#include "game/core/data/game_config.h"
#include "game/core/rules/currency.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/core/wallet/wallet.h"
#include "game/sound/sound_manager.h"
#include "game/ui/shop/shop_rewards.h"
#include "game/ui/shop/shop_videos.h"

void DiamondPack::Init() {
    if (label_name) label_name->text = diamond_data.description;
    if (label_amount)
        label_amount->text = TextFormat::Format(AppLanguages::Text_gem_pack_amount,
                                                TextFormat::Grouped(diamond_data.value));
    ShopRewards::ShowRibbon(diamond_data.description_sale, transform_sale_cover.get(),
                            description_sale.get());
    if (label_pays)
        label_pays->text = ShopRewards::PaysText(Currency::CurrencyId::Gems, diamond_data.value);
    if (label_ad_pays)
        label_ad_pays->text =
            ShopRewards::PaysText(Currency::CurrencyId::Gems, GameConfig::Instance.ad_prize_gems);
    ShowVideosLeft();
}

// The price shown is the number of videos left, so refreshing it means refreshing that count.
void DiamondPack::RefreshPrice() {
    ShowVideosLeft();
}

void DiamondPack::ShowVideosLeft() {
    // Read once, so both buttons show the same text even if the hour ends in between.
    const std::string left = ShopVideos::LeftText();
    if (label_price) label_price->text = left;
    if (label_ad_price) label_ad_price->text = left;
}

// The gems are not granted here but in OnWatched, which is passed to the payment as its callback.
// The click sounds whether or not a video is left.
void DiamondPack::InteractBuy() {
    // The price is a watched advertisement; without one the player reads that none is ready.
    if (ShopVideos::Ask())
        Wallet::Pay(Currency::CurrencyId::Ads, 0, engine::Guarded(this, &DiamondPack::OnWatched));
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

// Plays the click itself only when no video can be asked for.
void DiamondPack::InteractBuy2() {
    if (!ShopVideos::Ask()) {
        SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
        return;
    }
    RewardedAdExtension::ShowAdDiamond([] { ShopVideos::Count(); });
}

void DiamondPack::OnWatched() {
    ShopVideos::Count();  // saved with the gems
    // Flying gems move the counter as they land; without a battle it is told at once.
    Wallet::Grant(
        ShopRewards::PackPrize(Currency::CurrencyId::Gems, diamond_data.value, gameObject()));
}
