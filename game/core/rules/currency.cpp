// The words shown when a price cannot be paid, and gains that cannot wrap a balance.
#include "game/core/rules/currency.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "game/core/texts/app_languages.h"

std::string_view Currency::TextNotPayable(CurrencyId id) {
    switch (id) {
        case CurrencyId::Ads:
            return AppLanguages::Text_Ad_Not_Available;
        case CurrencyId::Gems:
            return AppLanguages::Text_Not_Enough_Gem;
        case CurrencyId::Coins:
            return AppLanguages::Text_Not_Enough_Coin;
        default:
            return AppLanguages::Text_Unknown;
    }
}

void Currency::Add(int32_t& balance, int32_t amount) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    if (amount <= 0 || balance == kTop) return;
    const int64_t sum = int64_t{balance} + amount;
    balance = static_cast<int32_t>(std::min<int64_t>(sum, kTop));
    // Only the gain that reaches the top says so; later ones would repeat it at every drop.
    if (balance == kTop)
        engine::Log("currency: balance reached its largest value " + std::to_string(kTop) +
                    ", further gains are lost");
}
