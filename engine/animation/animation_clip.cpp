// An animation clip: sprite frames at a frame rate, named events at clip times.
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationClip::length() const {
    if (frames.empty()) return std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    if (!(frameRate > 0) || !std::isfinite(frameRate)) return 0;
    return static_cast<float>(frames.size()) / frameRate;
}

void AnimationClip::AddEvent(float time, std::string function_name) {
    if (!std::isfinite(time)) return;
    AnimationEvent event{std::max(time, 0.0f), std::move(function_name)};
    auto after = std::upper_bound(events_.begin(), events_.end(), event.time,
                                  [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(after, std::move(event));
}

namespace {
const std::shared_ptr<Sprite> kNoFrame;
}  // namespace

const std::shared_ptr<Sprite>& AnimationClip::FrameAt(float time) const {
    if (frames.empty()) return kNoFrame;
    const int last = static_cast<int>(frames.size()) - 1;
    const float frame = time * frameRate;
    if (!(frame >= 1)) return frames.front();  // also NaN
    // Below `last` the truncation is the floor: asked every frame of every animation.
    return frames[frame >= last ? last : static_cast<int>(frame)];
}

}  // namespace engine
