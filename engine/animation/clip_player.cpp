// The part the animator and the legacy animation share: plays one clip on its object.
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animation_system.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

// A very short looping clip against a long frame must not spin; passes beyond this are dropped.
constexpr int kMaxPassesPerAdvance = 16;

}  // namespace

ClipPlayer::~ClipPlayer() {
    AnimationSystem::Remove(*this);
}

void ClipPlayer::OnEnable() {
    AnimationSystem::Register(*this);
}
void ClipPlayer::OnDisable() {
    AnimationSystem::Remove(*this);
}

void ClipPlayer::StartClip(std::shared_ptr<AnimationClip> clip, float time) {
    clip_ = std::move(clip);
    ++generation_;
    passes_ = 0;
    finished_ = false;
    start_pending_ = clip_ != nullptr;
    time_ = 0;
    if (!clip_) return;
    const float length = clip_->length();
    time_ = std::isfinite(time) ? std::clamp(time, 0.0f, length) : 0.0f;
    if (clip_->loop && time_ >= length) time_ = 0;
    ApplyPose();
}

void ClipPlayer::StopClip() {
    clip_ = nullptr;
    ++generation_;
    start_pending_ = false;
    finished_ = false;
    time_ = 0;
    passes_ = 0;
}

float ClipPlayer::normalizedTime() const {
    if (!clip_) return 0;
    const float length = clip_->length();
    if (!(length > 0)) return 1;
    return static_cast<float>(passes_) + time_ / length;
}

void ClipPlayer::Advance(float dt) {
    if (!clip_) return;
    // A receiver may start another clip, so a clip with events is held while they fire; one
    // without (most) is not copied, which would cost two atomic counts a frame.
    std::shared_ptr<AnimationClip> held;
    if (!clip_->events().empty()) held = clip_;
    const AnimationClip* clip = clip_.get();
    const uint32_t generation = generation_;
    auto fire = [&](float from, float to, bool include_from) {
        return FireEvents(*clip, from, to, include_from) && generation_ == generation;
    };
    if (start_pending_) {
        start_pending_ = false;
        if (!fire(time_, time_, true)) return;
    }
    if (finished_) return;

    const float length = clip->length();
    if (!(length > 0)) {
        finished_ = true;  // nothing to play through: its start events were all of it
        ApplyPose();
        return;
    }
    float left = std::isfinite(dt) ? std::max(dt * std::max(speed, 0.0f), 0.0f) : 0.0f;
    for (int pass = 0; left > 0 && pass < kMaxPassesPerAdvance; ++pass) {
        const float from = time_;
        const float to_end = length - time_;
        if (left < to_end || !clip->loop) {
            time_ = std::min(time_ + left, length);
            finished_ = time_ >= length;
            left = 0;
            if (!fire(from, time_, false)) return;
        } else {
            left -= to_end;
            time_ = 0;
            ++passes_;
            if (!fire(from, length, false) || !fire(0, 0, true)) return;
        }
    }
    ApplyPose();
}

bool ClipPlayer::FireEvents(const AnimationClip& clip, float from, float to, bool include_from) {
    for (const AnimationEvent& event : clip.events()) {
        if (event.time > to) break;
        if (event.time < from || (event.time == from && !include_from)) continue;
        SendEvent(event.functionName);
        // A receiver that turned this player or its object off has stopped the clip.
        if (!isActiveAndEnabled()) return false;
    }
    return true;
}

void ClipPlayer::SendEvent(std::string_view function_name) {
    // By index: a receiver may add components while it hears the event.
    const auto& components = gameObject().components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->IsDestroyed()) continue;
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component))
            receiver->OnAnimationEvent(function_name);
    }
}

void ClipPlayer::ApplyPose() {
    if (!clip_) return;
    if (!clip_->frames.empty()) {
        if (!renderer_) renderer_ = gameObject().GetComponent<SpriteRenderer>();
        // Most frames show the picture already there: no copy, no count changed.
        if (renderer_) {
            const std::shared_ptr<Sprite>& frame = clip_->FrameAt(time_);
            if (renderer_->sprite != frame) renderer_->sprite = frame;
        }
    }
    if (clip_->sampler) {
        const float length = clip_->length();
        clip_->sampler(gameObject(), length > 0 ? time_ / length : 1.0f);
    }
}

}  // namespace engine
