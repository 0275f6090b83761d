// An extra source that follows the player's effect settings.
#include "game/sound/sound_component.h"

#include "engine/core/game_object.h"
#include "engine/tween/component_tweens.h"
#include "engine/tween/tween.h"
#include "game/core/state/contains.h"
#include "game/sound/sound_manager.h"

// A source assigned beforehand is kept; otherwise the one on the same object is used. Registering
// comes last because it writes the settings to that source.
void SoundComponent::Awake() {
    if (!audio_source) audio_source = gameObject().GetComponent<engine::AudioSource>();
    Register();
}

void SoundComponent::OnDestroy() {
    Remove();
}

// Joining the manager's list changes nothing on the source, so the saved volume and switch are
// copied here. That also works when there is no manager. The list takes duplicates, and Awake has
// already called this once.
void SoundComponent::Register() {
    SoundManagerExtension::RegisterSoundComponent(this);
    if (!audio_source) return;
    // Ends a running fade first, so that it cannot write over the volume set next.
    engine::Tweens::Complete(audio_source.get());
    audio_source->volume = Contains::SoundMount();
    audio_source->mute = !Contains::IsSoundOn();
}

void SoundComponent::Remove() {
    // Only a manager that is still there; a scene closing may have taken it first.
    if (SoundManager::Instance) SoundManager::Instance->RemoveSoundComponent(this);
}

void SoundComponent::PlaySound(bool is_loop) {
    if (!audio_source) return;
    audio_source->loop = is_loop;
    audio_source->Play();
}

void SoundComponent::StopSound() {
    if (audio_source) audio_source->Stop();
}

void SoundComponent::SetVolume(float value, bool is_use_animation) {
    if (!audio_source) return;
    // Two fades on one source would fight over its volume, so the earlier one is finished first.
    engine::Tweens::Complete(audio_source.get());
    if (is_use_animation)
        engine::DOFade(*audio_source, value, SoundManager::kFadeSeconds);
    else
        audio_source->volume = value;
}

void SoundComponent::SetMute(bool state) {
    if (audio_source) audio_source->mute = state;
}
