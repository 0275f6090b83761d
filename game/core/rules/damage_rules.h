// The arithmetic of one blow: defence takes a share off the damage, a critical adds a bonus.
// Pure functions: the caller passes the configured rate and the random roll.
#pragma once

#include <cstdint>

struct DamageRules {
    // damage less rate x def, in 32-bit floats, never below 0, cut to a whole number.
    static int32_t GetRealDamage(int32_t damage, int32_t def, float rate_def_to_effect_dmg);

    // roll is a draw from [0, 1]; below critical_rate the blow gains dmg x critical_dmg, cut.
    static int32_t GetDamageWithCritical(int32_t dmg, float critical_rate, float critical_dmg,
                                         float roll);
};
