// Forwarding to the animator and dispatching the clips' named events.
#include "game/framework/animation/animation_helper.h"

// Passes speed and play requests on to the animator, silently dropping them while controller is
// unset. In the other direction it matches an event's name exactly and runs the corresponding
// callback chain; an unknown name does nothing.
void AnimationHelper::SetSpeed(float value) {
    if (controller) controller->speed = value;
}

void AnimationHelper::PlayAnimation(int32_t animation_hash_key, int32_t layer) {
    if (controller) controller->Play(animation_hash_key, layer);
}

void AnimationHelper::OnAnimationEvent(std::string_view function_name) {
    if (function_name == "StartAnimation")
        StartAnimation();
    else if (function_name == "ActionAnimation")
        ActionAnimation();
    else if (function_name == "EndAnimation")
        EndAnimation();
}
