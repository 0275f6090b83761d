// The level's boss: as strong as its record while the level is inside the boss table, growing
// past it, and always dropping coins.
#pragma once

#include "game/battle/enemies/enemy.h"

class BossEnemies : public Enemy {
  public:
    void Init(const EnemyData& data) override;
    void InitParameter() override;
    void DoDie() override;
    bool IsBoss() const override { return true; }
};
