// Frame time. The world's Tick is the only clock: nothing in the engine or the game reads the
// wall clock, so a run at a fixed step is the same every time.
#pragma once

#include <cstdint>

namespace engine {

class Time {
  public:
    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaled_delta_; }
    static float smoothDeltaTime() { return smooth_delta_; }
    static float time() { return time_; }
    static float unscaledTime() { return unscaled_time_; }
    static double timeAsDouble() { return time_d_; }
    static double unscaledTimeAsDouble() { return unscaled_time_d_; }
    static int64_t frameCount() { return frame_; }
    static inline float timeScale = 1;
    // A frame longer than this is cut, so a stall does not teleport the game.
    static constexpr float kLongestFrame = 1.0f / 3.0f;
    static inline float maximumDeltaTime = kLongestFrame;

  private:
    friend class World;
    static void Reset();
    static void Advance(float real_delta);

    static inline float delta_ = 0, unscaled_delta_ = 0, smooth_delta_ = 0;
    static inline float time_ = 0, unscaled_time_ = 0;
    static inline double time_d_ = 0, unscaled_time_d_ = 0;
    static inline int64_t frame_ = 0;
};

}  // namespace engine
