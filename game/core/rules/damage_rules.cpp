// The arithmetic of one blow: defence takes a share off the damage, a critical adds a bonus.
#include "game/core/rules/damage_rules.h"

#include <algorithm>
#include <limits>

#include "game/core/rules/rounding.h"

int32_t DamageRules::GetRealDamage(int32_t damage, int32_t def, float rate_def_to_effect_dmg) {
    const float x = static_cast<float>(damage) - rate_def_to_effect_dmg * static_cast<float>(def);
    return CutToInt(std::max(x, 0.0f));
}

int32_t DamageRules::GetDamageWithCritical(int32_t dmg, float critical_rate, float critical_dmg,
                                           float roll) {
    if (!(roll < critical_rate)) return dmg;
    const float bonus = static_cast<float>(dmg) * critical_dmg;
    // Wide sum so that a huge bonus sticks at the top instead of wrapping round.
    const int64_t total = int64_t{dmg} + CutToInt(bonus);
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
