// Ordinary foes: level growth from level 1 and a chance of coins.
#include "game/battle/normal_enemies.h"

#include "game/battle/enemy_scaling.h"
#include "game/core/app_manager.h"
#include "game/core/contains.h"
#include "game/core/game_config.h"
#include "game/core/helper_random.h"
#include "game/core/user_data.h"

// Puts a normal foe's own steps ahead of those of Enemy: defaultData, when set, replaces the data
// passed in, stats are scaled by level, and a death may drop gold.
void NormalEnemies::Init(const EnemyData& data) {
    Enemy::Init(defaultData ? *defaultData : data);
}

void NormalEnemies::InitParameter() {
    // Scaling has to come first, as the base step runs after it.
    ApplyScaledStats(AppManager::EnemyStatsBonus(),
                     EnemyScaling::NormalSteps(UserData::Instance.level_process));
    Enemy::InitParameter();
}

void NormalEnemies::DoDie() {
    // The boost multiplies the configured rate, so a boost of 1 leaves it unchanged.
    if (Helper::IsMatchRandom(GameConfig::Instance.rate_drop_gold *
                              Contains::value_boost_rate_drop_gold))
        DropGold();
    Enemy::DoDie();
}
