// A sound in memory: float samples, interleaved when there is more than one channel.
// Once a clip is playing its samples are read from the audio thread: do not change them then.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class AudioClip : public Object {
  public:
    AudioClip() = default;
    AudioClip(std::string clip_name, std::vector<float> clip_samples, int sample_rate = 44100,
              int channel_count = 1);

    int frequency = 44100;  // samples per second per channel
    int channels = 1;
    std::vector<float> samples;

    // Frames: one sample for each channel. Zero for a clip with a bad rate or channel count.
    int frameCount() const;
    float length() const;
};

}  // namespace engine
