// Sits beside a character's animator: forwards play and speed requests to it, and turns the
// events placed in the clips (a move starts, hits, ends) into callbacks.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animator.h"
#include "engine/core/callback_chain.h"
#include "engine/core/component.h"

class AnimationHelper : public engine::Behaviour, public engine::AnimationEventReceiver {
  public:
    engine::Ref<engine::Animator> controller;

    engine::CallbackChain<> OnActionAnimation;
    engine::CallbackChain<> OnEndAnimation;
    engine::CallbackChain<> OnStartAnimation;

    void SetSpeed(float value);
    void PlayAnimation(int32_t animation_hash_key, int32_t layer);

    // Called by the clips' events, not by game code.
    void StartAnimation() { OnStartAnimation.Invoke(); }
    void ActionAnimation() { OnActionAnimation.Invoke(); }
    void EndAnimation() { OnEndAnimation.Invoke(); }

    void OnAnimationEvent(std::string_view function_name) override;
};
