#include "game/ui/shop/diamond_pack.h"

#include <string>

#include "engine/core/guard.h"
#include "game/ads/rewards/rewarded_ad_extension.h"
#include "game/core/rules/currency.h"
#include "game/core/texts/app_languages.h"
#include "game/core/wallet/wallet.h"
#include "game/sound/sound_manager.h"
#include "game/ui/shop/shop_rewards.h"

void DiamondPack::Init() {
    if (label_name) label_name->text = diamond_data.description;
    ShopRewards::ShowRibbon(diamond_data.description_sale, transform_sale_cover.get(),
                            description_sale.get());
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
