// Advances every enabled animator and animation once a frame, in the world's animation phase.
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"

namespace engine {

AnimationSystem::AnimationSystem() {
    instance_ = this;
    players_.reserve(256);
}

AnimationSystem::~AnimationSystem() {
    for (ClipPlayer* player : players_)
        if (player) player->system_index_ = -1;
    if (instance_ == this) instance_ = nullptr;
}

void AnimationSystem::Register(ClipPlayer& player) {
    if (!instance_ || player.system_index_ >= 0) return;
    player.system_index_ = static_cast<int>(instance_->players_.size());
    instance_->players_.push_back(&player);
}

void AnimationSystem::Remove(ClipPlayer& player) {
    if (!instance_ || player.system_index_ < 0) return;
    instance_->players_[player.system_index_] = nullptr;
    player.system_index_ = -1;
    instance_->has_holes_ = true;
}

void AnimationSystem::Animate() {
    // Players enabled by an event during this walk join from the next frame.
    const float dt = Time::deltaTime();
    const size_t count = players_.size();
    for (size_t i = 0; i < count; ++i)
        if (ClipPlayer* player = players_[i]) player->Advance(dt);
    if (!has_holes_) return;
    has_holes_ = false;
    size_t kept = 0;
    for (ClipPlayer* player : players_) {
        if (!player) continue;
        player->system_index_ = static_cast<int>(kept);
        players_[kept++] = player;
    }
    players_.resize(kept);
}

}  // namespace engine
