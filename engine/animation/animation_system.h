// Advances every enabled animator and animation once a frame, in the world's animation phase,
// with the frame's game time.
#pragma once

#include <vector>

#include "engine/core/world.h"

namespace engine {

class ClipPlayer;

class AnimationSystem : public FrameSystem {
  public:
    AnimationSystem();
    ~AnimationSystem() override;
    void Animate() override;

    // Players join while enabled; both are safe to call while the list is being walked.
    static void Register(ClipPlayer& player);
    static void Remove(ClipPlayer& player);

  private:
    static inline AnimationSystem* instance_ = nullptr;
    std::vector<ClipPlayer*> players_;
    bool has_holes_ = false;
};

}  // namespace engine
