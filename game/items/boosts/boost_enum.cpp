/*
 * Turns a boost id into a fixed name that ends up in the buttons' object names and the dump's
 * keys, so a changed string changes both.
 */
#include "game/items/boosts/boost_enum.h"

std::string BoostName(int32_t id) {
    switch (static_cast<BoostEnum::BoostId>(id)) {
        case BoostEnum::BoostId::IncreaseDamage:
            return "IncreaseDamage";
        case BoostEnum::BoostId::IncreaseDef:
            return "IncreaseDef";
        case BoostEnum::BoostId::IncreaseGold:
            return "IncreaseGold";
        case BoostEnum::BoostId::IncreaseRateDropGold:
            return "IncreaseRateDropGold";
        case BoostEnum::BoostId::NeverMiss:
            return "NeverMiss";
        default:
            // None comes here too: 0 reads as "0" and 9 as "9".
            return std::to_string(id);
    }
}
