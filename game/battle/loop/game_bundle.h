// The battle's template references: the hero's visible weapon and shield per level, the
// boss of each level and the pool of normal enemies.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/templates.h"
#include "game/framework/singleton.h"

class GameBundle : public Singleton<GameBundle> {
  public:
    // Entry 0 is level 1 in the first three.
    std::vector<engine::AssetReference> weaponBundle;
    std::vector<engine::AssetReference> shieldBundle;
    std::vector<engine::AssetReference> bossBundle;
    std::vector<engine::AssetReference> normalEnemyBundle;

    // Null outside 1..length: level 0 means nothing is worn.
    const engine::AssetReference* GetReferenceWeapon(int32_t level) const;
    const engine::AssetReference* GetReferenceShield(int32_t level) const;
    // Past the last level's boss, a random one; null only for an empty list.
    const engine::AssetReference* GetReferenceBoss(int32_t levelRound) const;
    const engine::AssetReference* GetReferenceEnemy() const;
};
