// The world's scroll for the landscape: the position of the followed object (the enemy walking
// towards the hero), continued without a jump when the followed object changes.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/framework/singleton.h"

class ParallaxManager : public Singleton<ParallaxManager> {
  public:
    // Scene data.
    float referenceSpeed = 1;

    engine::Ref<engine::GameObject> followTarget;
    engine::Vector2 offsetFollow;
    engine::Vector2 positionFollow;
    engine::Vector2 positionReturn;

    void Follow(engine::GameObject* target);
    void Reset();
    engine::Vector2 GetFollowPosition();
    float GetReferenceSpeed() const { return referenceSpeed; }
};
