/*
 * Turns a pack's payout and position into what the player sees: a ribbon that comes and goes with
 * its text, a localised payout line and a prize that starts at the pack.
 */
#include "game/ui/shop/shop_rewards.h"

#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"

namespace ShopRewards {

void ShowRibbon(const std::string& text, engine::GameObject* cover, engine::Text* label) {
    if (cover) cover->SetActive(!text.empty());
    if (label) label->text = text;
}

std::string PaysText(Currency::CurrencyId currency, int32_t value) {
    const std::string amount = TextFormat::Grouped(value);
    // Every currency other than Gems gets the coin wording.
    return currency == Currency::CurrencyId::Gems
               ? TextFormat::Format(AppLanguages::Text_pays_gems, amount)
               : TextFormat::Format(AppLanguages::Text_pays_coins, amount);
}

Wallet::Prize PackPrize(Currency::CurrencyId currency, int32_t value,
                        const engine::GameObject& pack) {
    engine::Vector3 from = pack.transform().position();
    // The pack's own depth is dropped, so the flight starts at z 0.
    from.z = 0;
    return {.currency = currency, .amount = value, .from = from, .icons = kMaxFlyingIcons};
}

}  // namespace ShopRewards
