// The game's events, one type each: what a post carries is the type's members, so a listener
// reads them as they were sent and a wrong one does not compile.
#pragma once

#include <cstdint>

#include "game/core/data/tab_inventory_id.h"

struct ActionEvents {
    // The count of a tab's items changed.
    struct RefreshInventoryCount {
        TabInventoryId tab = TabInventoryId::None;
    };
    struct UpgradeItemCell {};
    struct RefreshCoin {};
    struct RefreshDiamond {};
    struct RefreshAds {};
    // One arriving effect adds this to the counter it reached.
    struct AddDiamondUI {
        int32_t gems = 0;
    };
    struct AddCoinUI {
        int32_t coins = 0;
    };
    // The AbilityEnum::AbilityId of the skill that changed.
    struct RefreshAbility {
        int32_t ability_id = 0;
    };
    // The GearEnum::GearId of the gear that changed.
    struct RefreshGear {
        int32_t gear_id = 0;
    };
    // The BoostEnum::BoostId of the boost that started or ended.
    struct RefreshBoost {
        int32_t boost_id = 0;
    };
    // An item was worn in this slot.
    struct EquipItem {
        TabInventoryId slot = TabInventoryId::None;
    };
};
