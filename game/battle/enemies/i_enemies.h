// What the battle manager needs of any enemy: set it up, place it, and remove it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/core/data/enemy_data.h"

class IEnemies : public engine::Behaviour {
  public:
    virtual void Init(const EnemyData& data) = 0;
    virtual void ReturnToPool() = 0;
    virtual void SetPosition(engine::Vector2 position) = 0;
    virtual engine::Vector2 GetPosition() = 0;
    virtual engine::Transform& GetSceneNode() = 0;
};
