// Which of the bottom bar's dialogs has something the player can buy now with what he holds:
// a free price, or coins or gems he has. A price in advertisements does not light it, as one
// can always be watched and the dot would never go out.
#pragma once

#include <cstdint>

struct BuyDots {
    bool shop = false;    // a coin pack his gems pay for
    bool gears = false;   // a gear's next level
    bool skills = false;  // a skill's next level
    bool boosts = false;  // an available boost

    bool operator==(const BuyDots&) const = default;
};

// From the game data, the save and the boost dialog's rows. Allocates nothing.
BuyDots FindBuyDots();
