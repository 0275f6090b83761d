// The identifiers of the game's events. Each carries one fixed parameter type, read by its
// listeners with std::any_cast of exactly that type.
#pragma once

#include <cstdint>

struct ActionEnums {
    enum class ActionID : int32_t {
        None = 0,
        RefreshInventoryCount = 1,  // TabInventoryId: the tab whose item count changed
        UpgradeItemCell = 2,        // no parameter
        RefreshCoin = 3,            // no parameter
        RefreshDiamond = 4,         // no parameter
        RefreshAds = 5,             // no parameter
        AddDiamondUI = 6,           // int32_t: gems one arriving effect adds to the counter
        AddCoinUI = 7,              // int32_t: coins one arriving effect adds to the counter
        RefreshAbility = 8,         // int32_t: the AbilityEnum::AbilityId of the skill
        RefreshGear = 9,            // int32_t: the GearEnum::GearId of the gear
        RefreshBoost = 10,          // int32_t: the BoostEnum::BoostId of the boost
        EquipItem = 11,             // int32_t: the TabInventoryId value of the slot
    };
};
