// The hero's abilities that skills raise; the same numbers name the hero's stat types.
#pragma once

#include <cstdint>
#include <string_view>

struct AbilityEnum {
    enum class AbilityId : int32_t {
        None = 0,
        IncreaseLeechLife = 1,
        IncreaseDamage = 2,
        IncreaseDef = 3,
        IncreaseCritRate = 4,
        IncreaseCritDamage = 5,
        IncreaseCoinEarn = 6,
        IncreaseAttackSpeed = 7,
    };

    // "IncreaseDamage"; "None" for an id outside the list.
    static std::string_view Name(int32_t id);
};
