// The player's wallet: every price is paid and every prize is granted here. Two things it needs
// live above the core and are handed in as hooks by their owners: showing an advertisement,
// which pays a price in Ads (the ads install the payer), and flying a prize's icons to its
// counter in the battle (the battle installs the flier). Without a hook the wallet does what
// the game does with no ads or no battle.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "game/core/rules/currency.h"

namespace Wallet {

// What the counter is told of a prize that nothing flies.
enum class Unflown {
    Refresh,  // its refresh event at once (RefreshCoin, RefreshDiamond)
    Nothing,  // nothing: the counter catches up at its next refresh
};

// Coins or gems given to the player; any other currency gives nothing.
struct Prize {
    Currency::CurrencyId currency = Currency::CurrencyId::Coins;
    int32_t amount = 0;
    engine::Vector3 from;  // where its icons start
    int32_t icons = 1;     // at most this many fly, however large the amount
    // Written to the save at once; an enemy's drop waits for the next periodic save.
    bool save = true;
    Unflown unflown = Unflown::Refresh;
};

// A prize on its way to its counter. Each arriving icon adds its share to the counter
// (AddCoinUI, AddDiamondUI); the flier finds where the counter is.
struct Flight {
    Currency::CurrencyId currency;
    int32_t amount;
    engine::Vector3 from;
    int32_t icons;
};

// Why an advertisement did not pay a price; the player reads which.
enum class AdRefusal {
    NotShown,    // none could be shown, or it failed
    NotWatched,  // the player left it before its end: the reward was not earned
};

// Shows an advertisement as a price: calls the first when it was watched, the second with the
// reason when none could be shown or it was not watched to the end.
using AdPayer =
    engine::Callback<const std::function<void()>&, const std::function<void(AdRefusal)>&>;
using Flier = engine::Callback<const Flight&>;

// Pays a price. Coins and gems: the balance, the save, the refresh event, then OnPaid, so a
// listener of the event already finds the new balance on disk and the buyer's action runs once
// everyone has been told. Free: OnPaid at once. Ads: OnPaid once the advertisement was watched.
// A price that cannot be paid shows its message and changes nothing; a negative price or an
// unknown currency does nothing at all.
void Pay(Currency::CurrencyId id, int32_t price, const std::function<void()>& OnPaid = {});

// Whether the price could be paid now without an advertisement: a free one always, a coin or
// gem price that is not negative from the balance that holds it; a price in Ads never (it has
// to be watched), nor one in an unknown currency.
bool CanPayNow(Currency::CurrencyId id, int32_t price);

// Adds the prize to its balance (never past the largest one, see Currency::Add), saves it if
// asked, then flies it to its counter, or does what `unflown` says when nothing flies it.
// A prize of nothing changes nothing.
void Grant(const Prize& prize);

// Pays a coin or gem price and takes the prize in under the same save, so no stop of the game
// between the two can keep one without the other: the price's refresh event, then the prize
// flies (its `save` is not read). Answers whether it was paid; a price that cannot be paid
// shows its message and changes nothing.
bool Exchange(Currency::CurrencyId id, int32_t price, const Prize& prize);

// The coins or gems given and paid since the program started, for the simulator's rows: what
// the balance alone cannot tell when a prize and a price fall between two looks.
struct Flow {
    int64_t earned = 0, spent = 0;
};
const Flow& FlowOf(Currency::CurrencyId id);

// Each installed hook replaces the one before; dropping the handle removes it, unless another
// has replaced it since. The installer keeps the handle as a member, so it ends with it.
engine::Subscription InstallAdPayer(const AdPayer& payer);
engine::Subscription InstallFlier(const Flier& flier);

}  // namespace Wallet
