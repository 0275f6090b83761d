// What the shop's packs share: the sale ribbon, the payout texts, and the prize flying from a
// pack to its counter.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/core/wallet/wallet.h"

namespace ShopRewards {

// At most this many icons fly for one purchase, however large.
inline constexpr int32_t kMaxFlyingIcons = 15;

// Shown with its text, or hidden when the text is empty.
void ShowRibbon(const std::string& text, engine::GameObject* cover, engine::Text* label);

// What a button paying `value` of `currency` says it pays: "+5,000" (coins), "+5 gems".
std::string PaysText(Currency::CurrencyId currency, int32_t value);

// `value` of `currency`, flying from the pack in the plane of the screen.
Wallet::Prize PackPrize(Currency::CurrencyId currency, int32_t value,
                        const engine::GameObject& pack);

}  // namespace ShopRewards
