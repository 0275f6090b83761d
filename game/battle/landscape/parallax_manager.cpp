// The world's scroll for the landscape, taken from the followed object.
#include "game/battle/landscape/parallax_manager.h"

namespace {
engine::Vector2 PlanePosition(engine::GameObject& target) {
    const engine::Vector3 p = target.transform().position();
    return {p.x, p.y};
}
}  // namespace

void ParallaxManager::Follow(engine::GameObject* target) {
    followTarget = target;
    if (!target) return;
    // Continue from where the previous target left the scroll instead of jumping to this one.
    offsetFollow = offsetFollow + (PlanePosition(*target) - positionFollow);
}

void ParallaxManager::Reset() {
    positionReturn = {0, 0};
    offsetFollow = {0, 0};
}

engine::Vector2 ParallaxManager::GetFollowPosition() {
    if (engine::GameObject* target = followTarget.get()) {
        positionFollow = PlanePosition(*target);
        positionReturn = positionFollow - offsetFollow;
    }
    return positionReturn;
}
