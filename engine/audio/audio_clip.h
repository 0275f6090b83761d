// A sound in memory: 16-bit samples, interleaved when there is more than one channel.
// A clip can also be made later than it is loaded (synthesising the sounds, the music above
// all, took a tenth of a second before the first frame, and a headless run never hears them):
// its length is known at once, and it plays silent until its samples are in. Once in, the
// samples never change.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// [-1, 1] to 16-bit, clamped.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples);

class AudioClip : public Object {
  public:
    using Maker = std::function<std::vector<float>()>;

    AudioClip() = default;
    AudioClip(std::string clip_name, const std::vector<float>& clip_samples,
              int sample_rate = 44100, int channel_count = 1);
    // Made by `make` when prepared, cut or padded to `frame_count` frames.
    static std::shared_ptr<AudioClip> MadeLater(std::string clip_name, int frame_count, Maker make,
                                                int sample_rate = 44100);

    int frequency = 44100;  // samples per second per channel
    int channels = 1;

    // Frames: one sample for each channel. Zero for a clip with a bad rate or channel count.
    int frameCount() const;
    float length() const;

    // Null until the samples are in; from any thread.
    const std::vector<int16_t>* samples() const;
    // Makes the samples of a clip made later, once; from any thread.
    void Prepare();
    // Prepares every clip still waiting: a mixer's worker calls it, off the frame path.
    static void PrepareWaiting();
    // Prepares the clip that has waited longest, if any is still waiting; answers whether one
    // was. Where there is no worker thread, a frame can afford one clip but not all of them.
    static bool PrepareNextWaiting();

  private:
    size_t sample_count_ = 0;
    std::vector<int16_t> samples_;
    Maker make_;
    std::once_flag prepared_;
    std::atomic<bool> ready_{false};
};

}  // namespace engine
