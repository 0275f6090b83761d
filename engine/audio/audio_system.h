// Headless audio and the seam a real mixer uses. The game thread starts, steers and retires
// voices, timing them by unscaled frame time; a backend's audio callback calls MixInto.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace engine {

class AudioSource;

class AudioSystem : public FrameSystem {
  public:
    AudioSystem();
    ~AudioSystem() override;

    // Voices started before this frame have played for its unscaled time.
    void BeginFrame() override;
    // Hands the frame's final volume, mute, pitch and loop of each source to its voices.
    void EndOfFrame() override;

    // The master bus: the sum of the voices times the master gain, then a limiter that holds
    // every sample at or under kCeiling (-1 dBFS). It takes a peak down at once and lets go
    // over kReleaseSeconds; under the ceiling the mix passes as it is.
    static constexpr float kCeiling = 0.891f;
    static constexpr float kReleaseSeconds = 0.25f;

    // From the audio thread: overwrites `out` with `frames` frames of `channels` interleaved
    // channels at `sample_rate` through the master bus. A mono clip plays on every channel.
    void MixInto(float* out, int frames, int sample_rate, int channels = 1);

    // The headroom the application leaves under the bus's ceiling: 1 by default, taken from 0
    // to 1 (anything else is 1).
    void SetMasterGain(float gain);
    float masterGain() const { return master_gain_.load(); }

    int voiceCount() const;

    // The clips started by Play or PlayOneShot since the world began or the last clear, in
    // order: at least the last kPlayedKept of them, older ones dropped, so hours of play do
    // not pile up names.
    static constexpr size_t kPlayedKept = 10000;
    static const std::vector<std::string>& PlayedClipNames();
    static void ClearPlayed();
    // Seconds mixed so far; empty until a mixer has called MixInto.
    static std::optional<double> MixerClock();

  private:
    friend class AudioSource;

    // What the mixer reads and advances.
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // read head, in clip frames
        float volume = 1;     // the source's volume times the one-shot's scale
        float pitch = 1;
        bool loop = false;
        bool mute = false;
        bool paused = false;
        uint32_t id = 0;
    };
    // The game thread's side of a voice.
    struct Playback {
        Voice voice;
        Ref<AudioSource> source;
        int source_id = 0;
        double time = 0;  // seconds played, by the game's clock
        float volume_scale = 1;
    };

    uint32_t Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float volume_scale,
                   bool main);
    void StopVoice(uint32_t id);
    void StopVoicesOf(int source_id);
    void SetPausedOf(int source_id, bool paused);
    // Of a voice still in the list and not paused.
    bool IsPlaying(uint32_t id) const;
    double TimeOf(uint32_t id) const;
    const Playback* Find(uint32_t id) const;  // with the lock held
    static void Steer(Playback& playback, const AudioSource& source, bool main);
    // The master gain and the limiter over one mixed buffer, on the audio thread.
    void ApplyMasterBus(float* out, int frames, int sample_rate, int channels);

    static inline AudioSystem* instance_ = nullptr;
    mutable std::mutex mutex_;  // guards playbacks_ against the audio thread
    std::vector<Playback> playbacks_;
    uint32_t next_id_ = 1;
    std::vector<std::string> played_;
    std::atomic<int64_t> mixed_frames_{0};
    std::atomic<float> master_gain_{1};
    float limiter_gain_ = 1;  // the audio thread's own
    std::atomic<int> mix_rate_{0};
};

}  // namespace engine
