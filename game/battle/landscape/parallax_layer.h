// One landscape layer: its sprite repeated side by side, moving at its own share of the world's
// scroll and wrapping round so that it never runs out.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class ParallaxLayer : public engine::Behaviour {
  public:
    // Scene data: with the manager's referenceSpeed, 1 stands still and 0 moves with the world.
    float speedOffset = 0;
    // Scene data: the sprite's size in world units; only x is used.
    engine::Vector2 boundLayer;
    int32_t numberLayer = 3;
    bool isLoop = true;

    bool isReady = false;
    engine::Vector2 lastFollowPosition;
    engine::Vector2 parallaxOffset;
    engine::Vector2 currentPosition;
    engine::Vector2 lastPosition;
    engine::Vector2 offsetPosition;
    std::vector<engine::Ref<engine::GameObject>> transformBG;

    // The wrap alone: shifts the layer right once it has gone far enough left.
    void UpdateOffset();
    void FollowStep();

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void BuildCopies();
    void RemoveCopies();
};
