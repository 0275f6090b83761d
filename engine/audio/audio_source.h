// A sound emitter on an object: one main clip (Play, Pause, Stop) plus fire-and-forget
// one-shots. Playback itself lives in the audio system; the source only steers it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Behaviour {
  public:
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;  // 0..1, applied by the mixer, so a fade reaches sounds already playing
    bool mute = false;
    float pitch = 1;          // also the playback speed; 0 or less holds the sound
    bool playOnAwake = true;  // plays `clip` each time the source becomes active and enabled

    // Starts `clip` from the beginning, replacing the main sound. Logged and ignored while the
    // source is inactive or disabled.
    void Play();
    // Stops the main sound and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    // Plays over whatever is playing; the main sound is left alone.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);

    // The main sound: true until it has played its length, or forever while looping.
    bool isPlaying() const;
    // Seconds into the main sound; 0 when none is playing.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    bool CanPlay(const std::shared_ptr<AudioClip>& sound) const;

    uint32_t main_voice_ = 0;
};

}  // namespace engine
