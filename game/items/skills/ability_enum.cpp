/*
 * Turns a raw ability number into the name that skill rows append to their buy button's object
 * name and that the skill dump uses as a key.
 */
#include "game/items/skills/ability_enum.h"

std::string_view AbilityEnum::Name(int32_t id) {
    // An unlisted number matches no case and reaches the last return.
    switch (static_cast<AbilityId>(id)) {
        case AbilityId::IncreaseLeechLife:
            return "IncreaseLeechLife";
        case AbilityId::IncreaseDamage:
            return "IncreaseDamage";
        case AbilityId::IncreaseDef:
            return "IncreaseDef";
        case AbilityId::IncreaseCritRate:
            return "IncreaseCritRate";
        case AbilityId::IncreaseCritDamage:
            return "IncreaseCritDamage";
        case AbilityId::IncreaseCoinEarn:
            return "IncreaseCoinEarn";
        case AbilityId::IncreaseAttackSpeed:
            return "IncreaseAttackSpeed";
        case AbilityId::None:
            break;
    }
    return "None";
}
