// The keys of the two object pools: visual effects and numbers, and interface pieces.
#pragma once

#include <cstdint>

struct PoolEnums {
    enum class PoolFxId : int32_t {
        None = 0,
        fx_unbox = 1,
        fx_diamond = 2,
        fx_gold = 3,
        fx_hit_damage_number = 4,
        fx_smoke = 5,
        fx_merge = 6,
        fx_hit = 7,
        fx_number_hp = 8,
        fx_recover_hp = 9,
        fx_hit_critical = 10,
    };

    // The gaps are kept: these numbers are authored into the scenes.
    enum class PoolGlobalId : int32_t {
        None = 0,
        WeaponIcon = 3,
        ArmorIcon = 4,
        ShieldIcon = 5,
        TrinketIcon = 6,
        Box = 8,
        Skill_property = 11,
        Gear_property = 12,
        Boost_property = 22,
        Boost_Icon = 23,
    };
};
