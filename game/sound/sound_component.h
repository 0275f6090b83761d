// An extra looping source (the hero's footsteps) that follows the effect volume and the
// sound switch by registering with the sound manager.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class SoundComponent : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> audio_source;

    void Register();
    void Remove();
    void PlaySound(bool is_loop);
    void StopSound();
    void SetVolume(float value, bool is_use_animation);
    void SetMute(bool state);

    void Awake() override;
    void OnDestroy() override;
};
