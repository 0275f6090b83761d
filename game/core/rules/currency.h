// The game's currencies and the words shown when a price in one of them cannot be paid.
// Prices are paid through AppManager::MinusCurrency.
#pragma once

#include <cstdint>
#include <string_view>

struct Currency {
    enum class CurrencyId : int32_t {
        Free = 0,
        Ads = 1,
        Gems = 2,
        Coins = 3,
    };

    // "Unknown" for Free and for ids outside the table.
    static std::string_view TextNotPayable(CurrencyId id);
};
