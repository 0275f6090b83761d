// An enemy as the rest of the battle sees it: the battle manager sets it up, places it and takes
// it away; the hero strikes it; it reports its own death.
#pragma once

#include <cstdint>

#include "engine/core/callback_chain.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/core/data/enemy_data.h"

class IEnemies : public engine::Behaviour {
  public:
    // Its death, once the death's own effects (coins, smoke, sound) are out.
    engine::CallbackChain<IEnemies&> on_died;

    virtual void Init(const EnemyData& data) = 0;
    virtual void ReturnToPool() = 0;
    virtual void SetPosition(engine::Vector2 position) = 0;
    virtual engine::Vector2 GetPosition() = 0;
    virtual engine::Transform& GetSceneNode() = 0;

    virtual bool IsBoss() const = 0;
    virtual int32_t GetDef() const = 0;
    virtual float GetBlockChange() const = 0;
    // Where its body is drawn: what numbers over it scatter around.
    virtual engine::Vector3 GetPositionRender() = 0;
    virtual void DoHit(int32_t damage) = 0;
    virtual bool IsEmptyHP() const = 0;
    virtual void DoDie() = 0;
};
