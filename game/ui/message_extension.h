// Static entry points of the message display. The game has no message display yet, so each
// call does nothing, as it does in any scene without one.
#pragma once

#include <string_view>

#include "game/core/currency.h"

struct MessageExtension {
    static void DisplayMessage(std::string_view /*message*/) {}
    // Shows Currency::TextNotPayable of the currency.
    static void MessageNotCurrency(Currency::CurrencyId /*currencyId*/) {}
};
