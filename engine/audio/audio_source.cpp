// A sound emitter on an object: one main clip plus fire-and-forget one-shots.
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// Steers the sounds of one object. Play and PlayOneShot hand clips to AudioSystem, which owns the
// voices; the source keeps only main_voice_, the id of its main sound, and asks the system about
// it. Stopping and pausing go by the source's instance id and so reach its one-shots too.
// Disabling stops everything, and without an audio system the calls do nothing.
AudioSource::~AudioSource() {
    if (AudioSystem::instance_) AudioSystem::instance_->StopVoicesOf(GetInstanceID());
}

bool AudioSource::CanPlay(const std::shared_ptr<AudioClip>& sound) const {
    if (!sound || !AudioSystem::instance_) return false;
    if (!isActiveAndEnabled()) {
        Log("AudioSource on '" + gameObject().name + "' cannot play while inactive or disabled");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(clip)) return;
    AudioSystem& audio = *AudioSystem::instance_;
    // Stops by voice id, since StopVoicesOf would cut the one-shots as well.
    if (main_voice_) audio.StopVoice(main_voice_);
    main_voice_ = audio.Start(*this, clip, 1, true);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!CanPlay(shot)) return;
    AudioSystem::instance_->Start(*this, std::move(shot), volumeScale, false);
}

void AudioSource::Stop() {
    main_voice_ = 0;
    if (AudioSystem::instance_) AudioSystem::instance_->StopVoicesOf(GetInstanceID());
}

void AudioSource::Pause() {
    if (AudioSystem::instance_) AudioSystem::instance_->SetPausedOf(GetInstanceID(), true);
}

void AudioSource::UnPause() {
    if (AudioSystem::instance_) AudioSystem::instance_->SetPausedOf(GetInstanceID(), false);
}

bool AudioSource::isPlaying() const {
    // main_voice_ may outlive its sound; the lookup then finds no voice and the answer is false.
    return AudioSystem::instance_ && AudioSystem::instance_->IsPlaying(main_voice_);
}

float AudioSource::time() const {
    if (!AudioSystem::instance_) return 0;
    return static_cast<float>(AudioSystem::instance_->TimeOf(main_voice_));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
