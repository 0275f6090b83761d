// An ordinary foe of a level: grows from level 1 on and drops coins only by chance.
#pragma once

#include <optional>

#include "game/battle/enemies/enemy.h"

class NormalEnemies : public Enemy {
  public:
    // Scene data: a fixed record that replaces the one the battle manager gives.
    std::optional<EnemyData> defaultData;

    void Init(const EnemyData& data) override;
    void InitParameter() override;
    void DoDie() override;
};
