// The timed boosts a player can buy, by the ids the data tables, the events and the icon table
// use.
#pragma once

#include <cstdint>
#include <string>

struct BoostEnum {
    enum class BoostId : int32_t {
        None = 0,
        IncreaseDamage = 1,
        IncreaseDef = 2,
        IncreaseGold = 3,
        IncreaseRateDropGold = 4,
        NeverMiss = 5,
    };
};

// "IncreaseGold" for 3; an id no boost has reads as its number, so every row still gets a name.
std::string BoostName(int32_t id);
