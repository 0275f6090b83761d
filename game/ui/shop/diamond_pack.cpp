#include "game/ui/shop/diamond_pack.h"

#include <string>

#include "engine/core/guard.h"
#include "game/ads/rewards/rew_ad.h"
#include "game/ads/rewards/rewarded_ad_extension.h"
#include "game/core/rules/currency.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/core/wallet/wallet.h"
#include "game/sound/sound_manager.h"
#include "game/ui/shop/shop_rewards.h"

void DiamondPack::Init() {
    if (label_name) label_name->text = diamond_data.description;
    if (label_amount)
        label_amount->text = TextFormat::Format(AppLanguages::Text_gem_pack_amount,
                                                TextFormat::Grouped(diamond_data.value));
    ShopRewards::ShowRibbon(diamond_data.description_sale, transform_sale_cover.get(),
                            description_sale.get());
    if (label_pays)
        label_pays->text = ShopRewards::PaysText(Currency::CurrencyId::Gems, diamond_data.value);
    if (label_ad_price) label_ad_price->text = std::string(AppLanguages::Text_watch_ads);
    if (label_ad_pays)
        label_ad_pays->text = ShopRewards::PaysText(Currency::CurrencyId::Gems, RewAd::kGems);
}

void DiamondPack::RefreshPrice() {
    if (label_price) label_price->text = std::string(AppLanguages::Text_gem_pack_price);
}

void DiamondPack::InteractBuy() {
    // The price is a watched advertisement; without one the player reads that none is ready.
    Wallet::Pay(Currency::CurrencyId::Ads, 0, engine::Guarded(this, &DiamondPack::OnWatched));
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void DiamondPack::InteractBuy2() {
    RewardedAdExtension::ShowAdDiamond();
}

void DiamondPack::OnWatched() {
    // Flying gems move the counter as they land; without a battle it is told at once.
    Wallet::Grant(
        ShopRewards::PackPrize(Currency::CurrencyId::Gems, diamond_data.value, gameObject()));
}
