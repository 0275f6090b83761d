// A sound in memory: float samples, interleaved when there is more than one channel.
#include "engine/audio/audio_clip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string clip_name, std::vector<float> clip_samples, int sample_rate,
                     int channel_count)
    : frequency(sample_rate), channels(channel_count), samples(std::move(clip_samples)) {
    name = std::move(clip_name);
}

int AudioClip::frameCount() const {
    if (channels < 1 || frequency < 1) return 0;
    return static_cast<int>(samples.size() / static_cast<size_t>(channels));
}

float AudioClip::length() const {
    if (channels < 1 || frequency < 1) return 0;
    return static_cast<float>(static_cast<double>(frameCount()) / frequency);
}

}  // namespace engine
