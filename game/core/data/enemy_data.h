// Records of the enemies' and bosses' base statistics and of their growth per level.
// Field names are the keys of the content files.
#pragma once

#include <cstdint>

#include "game/core/data/content_problem.h"

struct EnemyData {
    int32_t MinPhysicalDamage = 0;
    int32_t MaxPhysicalDamage = 0;
    int32_t PhysicalDefense = 0;
    float BlockChance = 0;  // chance that a hero blow misses
    float SpeedAttack = 0;  // seconds between attacks
    int32_t HP = 0;

    template <class V>
    void Fields(V& v) {
        v("MinPhysicalDamage", MinPhysicalDamage);
        v("MaxPhysicalDamage", MaxPhysicalDamage);
        v("PhysicalDefense", PhysicalDefense);
        v("BlockChance", BlockChance);
        v("SpeedAttack", SpeedAttack);
        v("HP", HP);
    }

    // An enemy needs health to be fought and time between its blows (NaN fails both tests).
    ContentProblem Problem() const {
        if (!(HP > 0)) return {"HP", "must be above 0"};
        if (!(SpeedAttack > 0)) return {"SpeedAttack", "must be above 0"};
        return {};
    }
};

// Shares of the base values added per level step (0.1 adds a tenth per step).
struct EnemyStatsBonusLevelUp {
    float PercentDamage = 0;
    float PercentPhysicalDefense = 0;
    float PercentHP = 0;
    float PercentGoldDrop = 0;

    template <class V>
    void Fields(V& v) {
        v("PercentDamage", PercentDamage);
        v("PercentPhysicalDefense", PercentPhysicalDefense);
        v("PercentHP", PercentHP);
        v("PercentGoldDrop", PercentGoldDrop);
    }
};
