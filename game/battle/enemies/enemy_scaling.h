// How an enemy's numbers grow with the level: each value gains its bonus share once per step,
// rounded to the nearest whole number (a half to the even one).
#pragma once

#include <cstdint>

#include "game/core/data/enemy_data.h"

struct EnemyScaledStats {
    int32_t max_hp = 0;
    int32_t def = 0;
    int32_t min_dmg = 0;
    int32_t max_dmg = 0;
    int32_t gold = 0;
};

struct EnemyScaling {
    // value + round(percent x value x steps).
    static int32_t Scale(int32_t value, float percent, float steps);
    static EnemyScaledStats Apply(const EnemyData& data, const EnemyStatsBonusLevelUp& bonus,
                                  float steps, int32_t gold);
    // A boss's coins: `drops` drops of `gold`, each grown as a normal enemy's is at the level
    // (`normal`), so a boss pays alike from the first level on; at most the largest balance.
    static int32_t BossGold(int32_t gold, const EnemyStatsBonusLevelUp& normal,
                            int32_t level_process, int32_t drops);
    // Normal enemies grow from level 1 on; bosses only past the end of the boss table. A level
    // outside 1 ... UserData::kMaxLevelProcess grows as the nearest end of that range.
    static float NormalSteps(int32_t level_process);
    static float BossSteps(int32_t level_process, int32_t boss_records);
};
