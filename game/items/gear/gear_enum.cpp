/*
 * Turns a gear id into its fixed name, which serves as a key in the dump and as part of the buy
 * button's object name.
 */
#include "game/items/gear/gear_enum.h"

std::string_view GearEnum::Name(int32_t id) {
    // An unknown id matches no case and leaves the switch.
    switch (static_cast<GearId>(id)) {
        case GearId::DecreaseCraftCoolDown:
            return "DecreaseCraftCoolDown";
        case GearId::IncreaseSlotArmor:
            return "IncreaseSlotArmor";
        case GearId::IncreaseSlotShield:
            return "IncreaseSlotShield";
        case GearId::IncreaseSlotTrinket:
            return "IncreaseSlotTrinket";
        case GearId::IncreaseSlotWeapon:
            return "IncreaseSlotWeapon";
        case GearId::None:
            break;
    }
    return "None";
}
