// A sound in memory, made at once or later.
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Turns float samples into 16-bit ones, either in the constructor or later from a stored maker. A
// clip made later joins one process-wide list of weak references. Prepare, called directly or
// through that list, runs the maker and then publishes the samples through an atomic flag, which
// samples() reads without a lock. The list's mutex guards only the list and is released before a
// maker runs.
struct Waiting {
    std::mutex mutex;
    std::vector<std::weak_ptr<AudioClip>> clips;
};

Waiting& WaitingClips() {
    static Waiting waiting;
    return waiting;
}

}  // namespace

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // A NaN or infinite sample becomes 0. Full scale is 32767 on both sides, so -1 gives
        // -32767 and -32768 never occurs.
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0;
        // Rounded half away from zero, as lround does, without its call per sample.
        pcm[i] = static_cast<int16_t>(s * 32767 + (s < 0 ? -0.5f : 0.5f));
    }
    return pcm;
}

AudioClip::AudioClip(std::string clip_name, const std::vector<float>& clip_samples, int sample_rate,
                     int channel_count)
    : frequency(sample_rate),
      channels(channel_count),
      sample_count_(clip_samples.size()),
      samples_(ToPcm16(clip_samples)),
      ready_(true) {
    name = std::move(clip_name);
    // Spends the once flag, so a later Prepare leaves these samples alone.
    std::call_once(prepared_, [] {});
}

std::shared_ptr<AudioClip> AudioClip::MadeLater(std::string clip_name, int frame_count, Maker make,
                                                int sample_rate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(clip_name);
    clip->frequency = sample_rate;
    clip->sample_count_ = static_cast<size_t>(std::max(frame_count, 0));
    clip->make_ = std::move(make);
    Waiting& waiting = WaitingClips();
    std::lock_guard lock(waiting.mutex);
    // Entries of destroyed clips go here, so they do not pile up where nothing prepares clips.
    std::erase_if(waiting.clips, [](const std::weak_ptr<AudioClip>& c) { return c.expired(); });
    waiting.clips.push_back(clip);
    return clip;
}

int AudioClip::frameCount() const {
    if (channels < 1 || frequency < 1) return 0;
    return static_cast<int>(sample_count_ / static_cast<size_t>(channels));
}

float AudioClip::length() const {
    if (channels < 1 || frequency < 1) return 0;
    return static_cast<float>(static_cast<double>(frameCount()) / frequency);
}

const std::vector<int16_t>* AudioClip::samples() const {
    // The acquire pairs with the release in Prepare: a thread that sees the flag also sees the
    // finished vector.
    return ready_.load(std::memory_order_acquire) ? &samples_ : nullptr;
}

void AudioClip::Prepare() {
    // Concurrent callers wait for the first. If the maker throws, the flag stays unset and a later
    // call tries again.
    std::call_once(prepared_, [this] {
        if (make_) samples_ = ToPcm16(make_());
        // Holds the samples to the length already announced, which the mixer indexes by.
        samples_.resize(sample_count_);
        make_ = nullptr;
        ready_.store(true, std::memory_order_release);
    });
}

void AudioClip::PrepareWaiting() {
    std::vector<std::weak_ptr<AudioClip>> clips;
    {
        Waiting& waiting = WaitingClips();
        std::lock_guard lock(waiting.mutex);
        clips.swap(waiting.clips);
    }
    for (const auto& weak : clips)
        if (const std::shared_ptr<AudioClip> clip = weak.lock()) clip->Prepare();
}

bool AudioClip::PrepareNextWaiting() {
    std::shared_ptr<AudioClip> next;
    {
        Waiting& waiting = WaitingClips();
        std::lock_guard lock(waiting.mutex);
        // Passes over clips that died waiting, so false means the list is empty.
        while (!next && !waiting.clips.empty()) {
            next = waiting.clips.front().lock();
            waiting.clips.erase(waiting.clips.begin());
        }
    }
    if (next) next->Prepare();
    return next != nullptr;
}

}  // namespace engine
