// Bosses: growth only past the boss table, and coins every time.
#include "game/battle/enemies/boss_enemies.h"

#include "game/battle/enemies/enemy_scaling.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/user_data.h"

// Scales the boss's record and pays coins before handing over to the common enemy code, whose Init
// calls back into the InitParameter here.
void BossEnemies::Init(const EnemyData& data) {
    Enemy::Init(data);
}

void BossEnemies::InitParameter() {
    ApplyScaledStats(AppManager::BossStatsBonus(),
                     EnemyScaling::BossSteps(UserData::Instance.level_process,
                                             AppManager::GetMaxLevelBossData()));
    // Comes last because the base copies the scaled _max_hp into _hp.
    Enemy::InitParameter();
}

void BossEnemies::DoDie() {
    DropGold();
    Enemy::DoDie();
}
