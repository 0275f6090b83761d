// Bosses: growth only past the boss table, and several normal drops every time.
#include "game/battle/enemies/boss_enemies.h"

#include "game/battle/enemies/enemy_scaling.h"
#include "game/core/data/game_config.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/user_data.h"

void BossEnemies::Init(const EnemyData& data) {
    Enemy::Init(data);
}

void BossEnemies::InitParameter() {
    // Must run before Enemy::InitParameter, which fills _hp from _max_hp. It also sets _gold and
    // drawn_gold_; the boss's gold then replaces _gold, worked out from that same draw.
    ApplyScaledStats(AppManager::BossStatsBonus(),
                     EnemyScaling::BossSteps(UserData::Instance.level_process,
                                             AppManager::GetMaxLevelBossData()));
    _gold =
        EnemyScaling::BossGold(drawn_gold_, AppManager::EnemyStatsBonus(),
                               UserData::Instance.level_process, GameConfig::Instance.boss_drops);
    Enemy::InitParameter();
}

void BossEnemies::DoDie() {
    // Paid out first, because Enemy::DoDie ends by telling the on_died listeners.
    DropGold();
    Enemy::DoDie();
}
