#include "game/ui/shop/shop_rewards.h"

namespace ShopRewards {

void ShowRibbon(const std::string& text, engine::GameObject* cover, engine::Text* label) {
    if (cover) cover->SetActive(!text.empty());
    if (label) label->text = text;
}

Wallet::Prize PackPrize(Currency::CurrencyId currency, int32_t value,
                        const engine::GameObject& pack) {
    engine::Vector3 from = pack.transform().position();
    from.z = 0;
    return {.currency = currency, .amount = value, .from = from, .icons = kMaxFlyingIcons};
}

}  // namespace ShopRewards
