// Effects and music by id, with the player's settings and fades.
#include "game/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_settings.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/random.h"
#include "engine/tween/component_tweens.h"
#include "engine/tween/tween.h"
#include "game/core/state/contains.h"
#include "game/sound/sound_component.h"

namespace {
// Mute left as it is, or set.
constexpr int kKeepMute = -1;
// The music under a fight's blows, coins and cries sums past full scale: the mix keeps 3 dB of
// headroom under the master bus's limiter, which then only catches the rare pile-up.
constexpr float kMixHeadroom = 0.7f;

// Does not stop an earlier fade, so callers kill the source's tweens first. SetUpdate(true) takes
// the fade off game time, so it still runs while the game's time stands still.
void FadeOrSet(engine::AudioSource& source, float value, bool animate) {
    if (animate)
        engine::DOFade(source, value, SoundManager::kFadeSeconds).SetUpdate(true);
    else
        source.volume = value;
}

// Silences a source: faded out and then muted, or at once.
void FadeOutAndMute(engine::AudioSource& source, bool animate) {
    // An older fade left running would go on changing the volume after the source was silenced.
    engine::Tweens::Kill(&source);
    if (animate) {
        // The source may be destroyed during the half second of the fade, so the callback holds a
        // Ref and tests it before muting.
        engine::Ref<engine::AudioSource> ref = &source;
        engine::DOFade(source, 0, SoundManager::kFadeSeconds).SetUpdate(true).OnComplete([ref] {
            if (ref) ref->mute = true;
        });
    } else {
        source.mute = true;
        source.volume = 0;
    }
}

void AddClip(std::unordered_map<int32_t, SoundManager::ClipList>& map, int32_t id,
             const std::shared_ptr<engine::AudioClip>& clip) {
    // A null clip is dropped, so an id gets an entry only together with a real clip. The same clip
    // added twice is stored twice and is then drawn twice as often.
    if (clip) map[id].push_back(clip);
}

void RemoveClip(std::unordered_map<int32_t, SoundManager::ClipList>& map, int32_t id,
                const std::shared_ptr<engine::AudioClip>& clip) {
    auto entry = map.find(id);
    if (entry == map.end()) return;
    auto& clips = entry->second;
    // Takes out one entry per call and compares pointers, so another clip with the same name
    // stays.
    if (auto it = std::find(clips.begin(), clips.end(), clip); it != clips.end()) clips.erase(it);
    // An id must not keep an empty list: PlaySound and PlayMusic draw an index from the list's
    // size without checking it.
    if (clips.empty()) map.erase(entry);
}
}  // namespace

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    // The base class decides which manager is the Instance. A second one stops here, before it
    // creates sources or touches the master gain.
    if (Instance.get() != this) return;
    if (auto* audio = engine::World::Current().GetSystem<engine::AudioSystem>())
        audio->SetMasterGain(kMixHeadroom);
    // The sources must exist before the four setters below, which skip a missing source.
    if (!_MusicSource) _MusicSource = &CreateSource("MusicSource");
    if (!_SoundSource) _SoundSource = &CreateSource("SoundSource");
    SetVolumeSound(Contains::SoundMount(), true);
    SetVolumeMusic(Contains::MusicMount(), true);
    // The switch works through mute and the setting through volume, so a player with sound off
    // still has the saved volume in place when it is turned on again.
    SetStateSound(Contains::IsSoundOn());
    SetStateMusic(Contains::IsMusicOn());
}

engine::AudioSource& SoundManager::CreateSource(const char* name) {
    // Being a child of the manager's object, the source lives and dies with it.
    engine::GameObject& child = engine::CreateGameObject(name, &transform());
    auto& source = child.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    return source;
}

void SoundManager::OnApplicationPause(bool paused) {
    PauseStateSound(paused);
}

void SoundManager::PlaySound(AudioEnums::SoundId id) {
    auto entry = _SoundDictionary.find(static_cast<int32_t>(id));
    // An id without a registered clip plays nothing and is no error.
    if (entry == _SoundDictionary.end() || !_SoundSource) return;
    const ClipList& clips = entry->second;
    // Several clips under one id give variety: with three of them the index is 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    _SoundSource->PlayOneShot(clips[static_cast<size_t>(index)]);
}

// Changes music in two halves: the old clip fades out for half a second, then StartChosenMusic
// swaps the clip and fades it in. The new music therefore starts after this call has returned.
void SoundManager::PlayMusic(AudioEnums::MusicId id, bool IsLoop, bool IsReset, bool IsAnalyze) {
    if (!_MusicSource) return;
    // A fade still under way is brought to its end first, so that it does not pull against the new
    // one.
    engine::Tweens::Complete(_MusicSource.get());
    auto entry = _MusicDictionary.find(static_cast<int32_t>(id));
    if (entry == _MusicDictionary.end()) return;
    const ClipList& clips = entry->second;
    auto chosen =
        clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    const auto& current = _MusicSource->clip;
    // Asking for the music that is already set leaves it running, unless IsReset is given. Clips
    // are compared by name, so when an id has several, drawing a different one still causes a
    // change.
    if (current && !IsReset && current->name == chosen->name) return;
    engine::DOFade(*_MusicSource, 0, kFadeSeconds)
        .OnComplete(engine::Guarded(this, [chosen, IsLoop, IsAnalyze](SoundManager& self) {
            self.StartChosenMusic(chosen, IsLoop, IsAnalyze);
        }));
}

// Called at the end of PlayMusic's fade-out, with the volume at 0, so the swap of clips is not
// heard.
void SoundManager::StartChosenMusic(std::shared_ptr<engine::AudioClip> clip, bool IsLoop,
                                    bool IsAnalyze) {
    if (!_MusicSource) return;
    engine::AudioSource& source = *_MusicSource;
    source.clip = std::move(clip);
    source.loop = IsLoop;
    // The tempo is a fixed constant, not measured from the clip: 60 / 181 gives about 0.33 seconds
    // a beat. Without IsAnalyze the three values stay as the last analyzed music left them.
    if (IsAnalyze) {
        Bpm = kAnalyzedBpm;
        // Read just before Play, so it marks on the audio clock where the beats start counting.
        DspTime = static_cast<float>(engine::AudioSettings::dspTime());
        secPerBeat = 60 / Bpm;
    }
    source.Play();
    // Full volume on purpose: the setting applies again at its next change.
    engine::DOFade(source, 1, kFadeSeconds);
    // Comes last, so listeners find the clip playing and the beat values already up to date.
    OnMusicStart.Invoke();
}

void SoundManager::StopMusic() {
    if (!_MusicSource) return;
    engine::Tweens::Complete(_MusicSource.get());
    // The callback needs only the source, so it holds a Ref to that and not the manager.
    engine::Ref<engine::AudioSource> source = _MusicSource;
    engine::DOFade(*_MusicSource, 0, kFadeSeconds).OnComplete([source] {
        if (source) source->Stop();
    });
}

// The mute argument has three values: kKeepMute leaves the switch alone, 0 unmutes and 1 mutes.
void SoundManager::ApplyToComponents(float value, bool IsUseAnimation, int mute) {
    // The components fade on game time, unlike the manager's own sources.
    for (const auto& component : sound_component) {
        // A component can be destroyed while still listed, so the entry is tested before use.
        if (!component) continue;
        component->SetVolume(value, IsUseAnimation);
        if (mute != kKeepMute) component->SetMute(mute != 0);
    }
}

// Changes volume only. A source that is muted stays muted, whatever value is set here.
void SoundManager::SetVolumeSound(float value, bool IsUseAnimation) {
    if (!_SoundSource) return;
    engine::Tweens::Kill(_SoundSource.get());
    FadeOrSet(*_SoundSource, value, IsUseAnimation);
    ApplyToComponents(value, IsUseAnimation, kKeepMute);
}

void SoundManager::SetVolumeMusic(float value, bool IsUseAnimation) {
    if (!_MusicSource) return;
    engine::Tweens::Kill(_MusicSource.get());
    FadeOrSet(*_MusicSource, value, IsUseAnimation);
}

// Flips mute and leaves the volumes and any running fade as they are, so the change is immediate.
void SoundManager::SetStateSound(bool enabled) {
    if (_SoundSource) _SoundSource->mute = !enabled;
    for (const auto& component : sound_component)
        if (component) component->SetMute(!enabled);
}

void SoundManager::SetStateMusic(bool enabled) {
    if (_MusicSource) _MusicSource->mute = !enabled;
}

// Goes to full volume, not to the saved setting; SetVolumeSound is the call that takes a chosen
// value.
void SoundManager::EnableSound(bool IsUseAnimation) {
    if (_SoundSource) {
        _SoundSource->mute = false;
        // Drops a fade-out still running, whose end would mute the source again.
        engine::Tweens::Kill(_SoundSource.get());
        FadeOrSet(*_SoundSource, 1, IsUseAnimation);
    }
    ApplyToComponents(1, IsUseAnimation, 0);
}

void SoundManager::DisableSound(bool IsUseAnimation) {
    if (_SoundSource) FadeOutAndMute(*_SoundSource, IsUseAnimation);
    ApplyToComponents(0, IsUseAnimation, 1);
}

void SoundManager::EnableMusic(bool IsUseAnimation) {
    if (!_MusicSource) return;
    _MusicSource->mute = false;
    // A fade-out still running would otherwise mute the music again when it ends.
    engine::Tweens::Kill(_MusicSource.get());
    FadeOrSet(*_MusicSource, 1, IsUseAnimation);
}

void SoundManager::DisableMusic(bool IsUseAnimation) {
    if (_MusicSource) FadeOutAndMute(*_MusicSource, IsUseAnimation);
}

// Pausing works on volume and not on mute, so the player's on/off switches come through unchanged.
// On return the volumes are read again from the saved settings, not from what they were before the
// pause.
void SoundManager::PauseStateSound(bool paused) {
    SetVolumeSound(paused ? 0 : Contains::SoundMount(), true);
    SetVolumeMusic(paused ? 0 : Contains::MusicMount(), true);
}

void SoundManager::RegisterSound(const SoundProperties& properties) {
    AddClip(_SoundDictionary, static_cast<int32_t>(properties.SoundId), properties.AudioClip);
}

void SoundManager::RemoveSound(const SoundProperties& properties) {
    RemoveClip(_SoundDictionary, static_cast<int32_t>(properties.SoundId), properties.AudioClip);
}

void SoundManager::RegisterMusic(const MusicProperties& properties) {
    AddClip(_MusicDictionary, static_cast<int32_t>(properties.MusicId), properties.AudioClip);
}

void SoundManager::RemoveMusic(const MusicProperties& properties) {
    RemoveClip(_MusicDictionary, static_cast<int32_t>(properties.MusicId), properties.AudioClip);
}

void SoundManager::RegisterSoundComponent(SoundComponent* component) {
    // Duplicates are not filtered out; a component listed twice simply gets each change twice.
    if (component) sound_component.emplace_back(component);
}

void SoundManager::RemoveSoundComponent(SoundComponent* component) {
    // Removes every entry of this component, and sweeps out those whose component is already gone.
    std::erase_if(sound_component, [component](const engine::Ref<SoundComponent>& entry) {
        return !entry || entry.get() == component;
    });
}
