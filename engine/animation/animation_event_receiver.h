// What a behaviour implements to hear the events of the clips its object plays.
// Every behaviour on the object that implements it hears every event.
#pragma once

#include <string_view>

namespace engine {

class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function_name) = 0;
};

}  // namespace engine
