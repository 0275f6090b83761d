// The game's currencies and the words shown when a price in one of them cannot be paid.
// Every price is paid and every prize granted through the wallet (game/core/wallet), which adds
// gains with Currency::Add.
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

    // Adds a gain to a coin or gem balance. The balance stops at the largest one a save holds
    // instead of wrapping round, with a log line when it gets there; a negative gain adds
    // nothing, so a gain never takes away.
    static void Add(int32_t& balance, int32_t amount);
};
