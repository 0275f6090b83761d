// Placed in a scene to hand over to the next one through the loading screen once it starts.
#pragma once

#include "engine/core/component.h"
#include "game/core/flow/scene_enum.h"

class SceneInstance : public engine::Behaviour {
  public:
    SceneEnum::SceneId SceneId = SceneEnum::SceneId::Scene_Init;

    void Start() override;
};
