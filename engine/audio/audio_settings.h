// The audio clock, for scheduling sounds against what has been heard rather than game time.
#pragma once

namespace engine {

class AudioSettings {
  public:
    // Seconds of audio mixed so far; headless, with no mixer running, the unscaled game time.
    static double dspTime();
};

}  // namespace engine
