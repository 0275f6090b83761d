/*
 * Turns each frame's real length into clamped, scaled and smoothed deltas and running totals.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
    timeScale = 1;
    maximumDeltaTime = kLongestFrame;
    delta_ = unscaled_delta_ = smooth_delta_ = 0;
    time_ = unscaled_time_ = 0;
    time_d_ = unscaled_time_d_ = 0;
    frame_ = 0;
}

void Time::Advance(float real_delta) {
    unscaled_delta_ = std::clamp(real_delta, 0.0f, maximumDeltaTime);
    delta_ = unscaled_delta_ * std::max(timeScale, 0.0f);
    // A fifth of the way: 0.010 towards 0.020 gives 0.012.
    smooth_delta_ = frame_ == 0 ? delta_ : smooth_delta_ + (delta_ - smooth_delta_) * 0.2f;
    // In float, a long run's total would lose small steps.
    time_d_ += delta_;
    unscaled_time_d_ += unscaled_delta_;
    time_ = static_cast<float>(time_d_);
    unscaled_time_ = static_cast<float>(unscaled_time_d_);
    ++frame_;
}

}  // namespace engine
