// Level growth of enemy and boss numbers.
#include "game/battle/enemies/enemy_scaling.h"

#include <algorithm>
#include <limits>

#include "game/core/rules/rounding.h"
#include "game/core/save/user_data.h"

// Grows enemy and boss numbers by a share of their own value for each level step, rounding the
// bonus before adding it. NormalSteps and BossSteps turn a level into that step count after
// passing it through the same clamp, and the result goes into Scale. Scale(50, 0.1, 3) adds 15 and
// gives 65.
int32_t EnemyScaling::Scale(int32_t value, float percent, float steps) {
    const float bonus = percent * static_cast<float>(value) * steps;
    return CutToInt(static_cast<double>(value) + RoundHalfEven(bonus));
}

EnemyScaledStats EnemyScaling::Apply(const EnemyData& data, const EnemyStatsBonusLevelUp& bonus,
                                     float steps, int32_t gold) {
    EnemyScaledStats stats;
    stats.max_hp = Scale(data.HP, bonus.PercentHP, steps);
    stats.def = Scale(data.PhysicalDefense, bonus.PercentPhysicalDefense, steps);
    stats.min_dmg = Scale(data.MinPhysicalDamage, bonus.PercentDamage, steps);
    stats.max_dmg = Scale(data.MaxPhysicalDamage, bonus.PercentDamage, steps);
    stats.gold = Scale(gold, bonus.PercentGoldDrop, steps);
    return stats;
}

namespace {

// A loaded level is already in range; clamping here as well keeps the arithmetic sound
// whatever a caller hands in.
int64_t LevelInRange(int32_t level_process) {
    return std::clamp<int64_t>(level_process, 1, UserData::kMaxLevelProcess);
}

}  // namespace

int32_t EnemyScaling::BossGold(int32_t gold, const EnemyStatsBonusLevelUp& normal,
                               int32_t level_process, int32_t drops) {
    // Held in 64 bits, because the product with `drops` could overflow int32_t before the clamp
    // cuts it back.
    const int64_t drop = Scale(gold, normal.PercentGoldDrop, NormalSteps(level_process));
    // A count below 1 pays as one drop: 12 coins give 12 for 0 drops and 36 for 3.
    return static_cast<int32_t>(
        std::clamp<int64_t>(drop * std::max(drops, 1), 0, std::numeric_limits<int32_t>::max()));
}

float EnemyScaling::NormalSteps(int32_t level_process) {
    return static_cast<float>(LevelInRange(level_process) - 1);
}

float EnemyScaling::BossSteps(int32_t level_process, int32_t boss_records) {
    // With 10 records, level 12 gives 2 steps, while level 7 gives 0 rather than a negative count.
    return static_cast<float>(std::max<int64_t>(0, LevelInRange(level_process) - boss_records));
}
