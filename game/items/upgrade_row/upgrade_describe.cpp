/*
 * Names a currency number for the dump; a number outside the four cases gives "Unknown". The
 * results are literals, so callers never free them.
 */
#include "game/items/upgrade_row/upgrade_describe.h"

#include "game/core/rules/currency.h"

const char* CurrencyName(int32_t currency_id) {
    switch (static_cast<Currency::CurrencyId>(currency_id)) {
        case Currency::CurrencyId::Free:
            return "Free";
        case Currency::CurrencyId::Ads:
            return "Ads";
        case Currency::CurrencyId::Gems:
            return "Gems";
        case Currency::CurrencyId::Coins:
            return "Coins";
    }
    return "Unknown";
}
