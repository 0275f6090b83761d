// The workshop's gear: one shortens the craft cooldown, four add places to the inventory tabs.
#pragma once

#include <cstdint>
#include <string_view>

struct GearEnum {
    enum class GearId : int32_t {
        None = 0,
        DecreaseCraftCoolDown = 1,
        IncreaseSlotArmor = 2,
        IncreaseSlotShield = 3,
        IncreaseSlotTrinket = 4,
        IncreaseSlotWeapon = 5,
    };

    // "IncreaseSlotWeapon"; "None" for an id outside the list.
    static std::string_view Name(int32_t id);
};
