// The words shown when a price cannot be paid.
#include "game/core/rules/currency.h"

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
