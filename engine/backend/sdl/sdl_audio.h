// The sound card: an SDL audio device whose callback asks the world's audio system for the mix.
// With no device the game runs silent and says so once.
#pragma once

#include <cstdint>
#include <thread>

namespace engine {

class AudioSystem;

class SdlAudio {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Opens the default device and starts it; silent (and logged) when none can be opened.
    // Clips made later (the music) are then made on a worker thread and play once they are in;
    // in a browser page, which has no threads, the frame loop makes them one a frame.
    explicit SdlAudio(AudioSystem* mixer);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return device_ != 0; }

    // The callback's work, for `bytes` of interleaved 32-bit floats: the mix, or silence.
    static void Fill(AudioSystem* mixer, uint8_t* stream, int bytes, int sample_rate, int channels);

  private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    AudioSystem* mixer_;
    uint32_t device_ = 0;
    int sample_rate_ = kSampleRate;
    int channels_ = kChannels;
    std::thread preparer_;
};

}  // namespace engine
