// Plays an effect's clip from its start each time the effect is shown, as pooled effects are
// shown again and again.
#pragma once

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class FxClipPlayer : public engine::Behaviour {
  public:
    engine::Ref<engine::Animation> animation;

  protected:
    void OnEnable() override {
        if (animation) animation->Play();
    }
};
