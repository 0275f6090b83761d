// The currencies' names and the words shown when a price cannot be paid.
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

std::string Currency::Name(int32_t id) {
    switch (static_cast<CurrencyId>(id)) {
        case CurrencyId::Free:
            return "Free";
        case CurrencyId::Ads:
            return "Ads";
        case CurrencyId::Gems:
            return "Gems";
        case CurrencyId::Coins:
            return "Coins";
        default:
            return std::to_string(id);
    }
}
