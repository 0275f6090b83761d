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

const std::shared_ptr<Sprite>& AnimationClip::FrameAt(float time) const {
    static const std::shared_ptr<Sprite> none;
    if (frames.empty()) return none;
    const int last = static_cast<int>(frames.size()) - 1;
    const float index = std::floor(time * frameRate);
    if (!(index > 0)) return frames.front();  // also NaN
    return frames[index >= last ? last : static_cast<int>(index)];
}

}  // namespace engine
