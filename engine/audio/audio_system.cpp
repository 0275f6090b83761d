// Headless audio and the seam a real mixer uses.
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Keeps two positions for each sound: seconds by the unscaled game clock, which decide when a
// voice ends, and a read head in clip frames, which MixInto moves as it fills a buffer. Start adds
// a voice, BeginFrame ages and retires it, and EndOfFrame copies its source's current settings in
// for the mixer. Both threads share the playback list under one mutex, while the mixer clock and
// master gain pass through atomics. Without a mixer, voices still run out on time.
float SafeGain(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0;
}
// A negative, NaN or infinite pitch becomes 0, which holds the sound in place in both BeginFrame
// and MixInto.
float SafePitch(float pitch) {
    return std::isfinite(pitch) ? std::max(pitch, 0.0f) : 0;
}

// Linear between neighbouring frames; past the last frame a looping clip reads its first.
float SampleAt(const AudioClip& clip, const std::vector<int16_t>& pcm, double position, int channel,
               bool loop) {
    constexpr float kScale = 1.0f / 32767;
    const int frames = clip.frameCount();
    // Needs a position from 0 to below the frame count, which MixInto ensures. Position 2.25 gives
    // frame 2 plus a quarter of the step to frame 3.
    const int index = static_cast<int>(position);
    const float fraction = static_cast<float>(position - index);
    int next = index + 1;
    if (next >= frames) next = loop ? 0 : frames - 1;
    const float a = pcm[static_cast<size_t>(index) * clip.channels + channel] * kScale;
    const float b = pcm[static_cast<size_t>(next) * clip.channels + channel] * kScale;
    return a + (b - a) * fraction;
}

}  // namespace

AudioSystem::AudioSystem() {
    instance_ = this;
    playbacks_.reserve(64);
}

AudioSystem::~AudioSystem() {
    // A newer system may have taken the pointer by now; then it stays.
    if (instance_ == this) instance_ = nullptr;
}

const std::vector<std::string>& AudioSystem::PlayedClipNames() {
    static const std::vector<std::string> none;
    return instance_ ? instance_->played_ : none;
}

void AudioSystem::ClearPlayed() {
    if (instance_) instance_->played_.clear();
}

// Empty rather than 0 without a mixer, so dspTime can fall back to game time. 22050 frames at a
// rate of 44100 give 0.5 seconds.
std::optional<double> AudioSystem::MixerClock() {
    if (!instance_) return std::nullopt;
    const int rate = instance_->mix_rate_.load();
    if (rate <= 0) return std::nullopt;
    return static_cast<double>(instance_->mixed_frames_.load()) / rate;
}

int AudioSystem::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(playbacks_.size());
}

// The clip must not be null. The voice is steered before it enters the list, so the audio thread
// never mixes it with default settings.
uint32_t AudioSystem::Start(AudioSource& source, std::shared_ptr<AudioClip> clip,
                            float volume_scale, bool main) {
    Playback playback;
    playback.voice.clip = clip;
    playback.voice.id = next_id_++;
    if (next_id_ == 0) next_id_ = 1;  // 0 means "no voice"
    playback.source = Ref<AudioSource>(&source);
    playback.source_id = source.GetInstanceID();
    playback.volume_scale = volume_scale;
    Steer(playback, source, main);
    // Trims in bulk: at 20000 names the oldest 10000 go, so the vector is shifted once in 10000
    // starts rather than at each one.
    if (played_.size() >= 2 * kPlayedKept)
        played_.erase(played_.begin(), played_.begin() + kPlayedKept);
    played_.push_back(clip->name);
    std::lock_guard lock(mutex_);
    playbacks_.push_back(std::move(playback));
    return playbacks_.back().voice.id;
}

void AudioSystem::StopVoice(uint32_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(playbacks_, [id](const Playback& p) { return p.voice.id == id; });
}

// Matches the id copied at the start, so it needs no live source. The main sound and one-shots go
// alike.
void AudioSystem::StopVoicesOf(int source_id) {
    std::lock_guard lock(mutex_);
    std::erase_if(playbacks_, [source_id](const Playback& p) { return p.source_id == source_id; });
}

void AudioSystem::SetPausedOf(int source_id, bool paused) {
    std::lock_guard lock(mutex_);
    for (Playback& p : playbacks_)
        if (p.source_id == source_id) p.voice.paused = paused;
}

bool AudioSystem::IsPlaying(uint32_t id) const {
    std::lock_guard lock(mutex_);
    const Playback* playback = Find(id);
    return playback && !playback->voice.paused;
}

// Clip seconds by the game's clock, not the mixer's read head: one second at pitch 2 counts as 2.
double AudioSystem::TimeOf(uint32_t id) const {
    std::lock_guard lock(mutex_);
    const Playback* playback = Find(id);
    return playback ? playback->time : 0.0;
}

const AudioSystem::Playback* AudioSystem::Find(uint32_t id) const {
    if (id == 0) return nullptr;
    for (const Playback& p : playbacks_)
        if (p.voice.id == id) return &p;
    return nullptr;
}

// The volume is clamped after the product, so 0.8 with a scale of 2 gives 1. Only the main voice
// takes the loop flag; otherwise a looping source would repeat its one-shots.
void AudioSystem::Steer(Playback& playback, const AudioSource& source, bool main) {
    Voice& voice = playback.voice;
    voice.volume = SafeGain(source.volume * playback.volume_scale);
    voice.mute = source.mute;
    voice.pitch = SafePitch(source.pitch);
    if (main) voice.loop = source.loop;
}

void AudioSystem::BeginFrame() {
    const double dt = Time::unscaledDeltaTime();
    std::lock_guard lock(mutex_);
    std::erase_if(playbacks_, [dt](Playback& p) {
        if (p.voice.paused) return false;
        const double length = p.voice.clip->length();
        p.time += dt * p.voice.pitch;
        if (p.time < length) return false;
        // A clip of no length goes even when looping, since fmod by zero gives no number.
        if (!p.voice.loop || !(length > 0)) return true;
        // The overshoot is kept: a 2 second loop that reaches 2.2 goes on at 0.2.
        p.time = std::fmod(p.time, length);
        return false;
    });
}

void AudioSystem::EndOfFrame() {
    std::lock_guard lock(mutex_);
    std::erase_if(playbacks_, [](Playback& p) {
        const AudioSource* source = p.source.get();
        if (!source) return true;  // its source is gone, and with it the sound
        Steer(p, *source, source->main_voice_ == p.voice.id);
        return false;
    });
}

void AudioSystem::MixInto(float* out, int frames, int sample_rate, int channels) {
    if (!out || frames <= 0 || channels <= 0) return;
    // Voices add to the buffer, so it must start at zero. Clearing before the rate check gives
    // silence on a bad rate.
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
    if (sample_rate <= 0) return;
    {
        std::lock_guard lock(mutex_);
        for (Playback& playback : playbacks_) {
            Voice& voice = playback.voice;
            const AudioClip& clip = *voice.clip;
            const int clip_frames = clip.frameCount();
            // A frame count of 0 also covers a bad rate or channel count, so the fmod and the
            // channel remainder below never divide by zero.
            if (voice.paused || clip_frames == 0 || !(voice.pitch > 0)) continue;
            // Clip frames per output frame: a 22050 clip at pitch 1 in a 44100 mix moves by 0.5.
            const double step = static_cast<double>(clip.frequency) * voice.pitch / sample_rate;
            // Muted voices, and a clip whose samples are not in yet, keep their place, so the
            // sound goes on from where it has got to.
            const std::vector<int16_t>* pcm = clip.samples();
            const float gain = voice.mute || !pcm ? 0.0f : voice.volume;
            for (int f = 0; f < frames; ++f) {
                if (voice.position >= clip_frames) {
                    // The voice stays listed, adding nothing, until BeginFrame retires it.
                    if (!voice.loop) break;
                    voice.position = std::fmod(voice.position, clip_frames);
                }
                // Gain is 0 whenever pcm is null, so this test also guards the dereference.
                if (gain > 0)
                    for (int c = 0; c < channels; ++c)
                        out[static_cast<size_t>(f) * channels + c] +=
                            gain *
                            SampleAt(clip, *pcm, voice.position, c % clip.channels, voice.loop);
                voice.position += step;
            }
        }
    }
    // Runs without the lock: it touches no voices, so the game thread need not wait for it.
    ApplyMasterBus(out, frames, sample_rate, channels);
    mix_rate_.store(sample_rate);
    mixed_frames_.fetch_add(frames);
}

void AudioSystem::SetMasterGain(float gain) {
    master_gain_.store(std::isfinite(gain) && gain >= 0 && gain <= 1 ? gain : 1.0f);
}

void AudioSystem::ApplyMasterBus(float* out, int frames, int sample_rate, int channels) {
    const float master = master_gain_.load();
    // The share of the remaining gap to full gain closed per frame. After kReleaseSeconds about
    // 37% of the gap is left, so a gain of 0.5 has climbed to about 0.82.
    const float release = 1 - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sample_rate)));
    for (int f = 0; f < frames; ++f) {
        float* frame = out + static_cast<size_t>(f) * channels;
        float peak = 0;
        // The argument order matters: max keeps its first argument when the second is NaN, so a
        // NaN sample does not reach the limiter's gain.
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(frame[c] * master));
        // A frame over the ceiling is taken down to it at once; the gain climbs back slowly.
        const float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
        // A peak of 1.782 needs 0.5, and the gain drops there in this same frame. It is kept
        // between buffers, so a release carries on across calls, and one gain for all channels
        // keeps their balance.
        limiter_gain_ = std::min(needed, limiter_gain_ + (1 - limiter_gain_) * release);
        const float gain = master * limiter_gain_;
        // A sample that is no number is dropped rather than handed to the device.
        for (int c = 0; c < channels; ++c)
            frame[c] = std::isfinite(frame[c]) ? frame[c] * gain : 0.0f;
    }
}

}  // namespace engine
