// Ordinary foes: level growth from level 1 and a chance of coins.
#include "game/battle/enemies/normal_enemies.h"

#include "game/battle/enemies/enemy_scaling.h"
#include "game/core/data/game_config.h"
#include "game/core/flow/app_manager.h"
#include "game/core/rules/helper_random.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"

// Lets a fixed scene record override the given one, then scales the stats by level and rolls for
// coins at death. The base Init calls back into InitParameter here, so the record is chosen first.
void NormalEnemies::Init(const EnemyData& data) {
    Enemy::Init(defaultData ? *defaultData : data);
}

void NormalEnemies::InitParameter() {
    ApplyScaledStats(AppManager::EnemyStatsBonus(),
                     EnemyScaling::NormalSteps(UserData::Instance.level_process));
    Enemy::InitParameter();
}

void NormalEnemies::DoDie() {
    // A failed roll skips only the coins; the base death effects still play.
    if (Helper::IsMatchRandom(GameConfig::Instance.rate_drop_gold *
                              Contains::value_boost_rate_drop_gold))
        DropGold();
    Enemy::DoDie();
}
