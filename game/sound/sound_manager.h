// The one player of effects and music: clips by id, the player's volume and on/off settings,
// fades, and quiet while the application is paused. SoundManagerExtension is the way in.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "game/framework/singleton.h"
#include "game/sound/audio_enums.h"
#include "game/sound/sound_properties.h"

class SoundComponent;

// Loudness has two independent parts, volume and mute. SetVolume calls change only the volume and
// SetState calls only the mute, while Enable and Disable change both. Clips must be registered
// under an id before PlaySound or PlayMusic can find them.
class SoundManager : public Singleton<SoundManager> {
  public:
    using ClipList = std::vector<std::shared_ptr<engine::AudioClip>>;

    // Both sources may be assigned beforehand; Awake creates the missing ones as children.
    engine::Ref<engine::AudioSource> _MusicSource;
    engine::Ref<engine::AudioSource> _SoundSource;
    // Fires when the new clip starts, which is after the fade-out and not at the PlayMusic call.
    engine::UIEvent<> OnMusicStart;
    // The audio clock's time when the last analyzed music started. This and the two beat values
    // below are 0 until PlayMusic has run with IsAnalyze.
    float DspTime = 0;
    float Bpm = 0;
    float secPerBeat = 0;
    // Entries can turn null when a component is destroyed, so test each one before use.
    std::vector<engine::Ref<SoundComponent>> sound_component;
    // Keys are the enum's numeric values. A list in either map holds at least one clip; an id
    // whose last clip is removed loses its entry.
    std::unordered_map<int32_t, ClipList> _SoundDictionary;
    std::unordered_map<int32_t, ClipList> _MusicDictionary;

    // SoundComponent uses this length too, so its fades last as long as the manager's.
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kAnalyzedBpm = 181;

    void PlaySound(AudioEnums::SoundId id);
    // IsReset restarts a clip that is already the current one, and IsAnalyze fills in the beat
    // values.
    void PlayMusic(AudioEnums::MusicId id, bool IsLoop, bool IsReset, bool IsAnalyze);
    void StopMusic();

    void SetVolumeSound(float value, bool IsUseAnimation);
    void SetVolumeMusic(float value, bool IsUseAnimation);
    void SetStateSound(bool enabled);
    void SetStateMusic(bool enabled);
    // Enabling raises the volume to 1, and disabling lowers it to 0, whatever the player's setting
    // is.
    void EnableSound(bool IsUseAnimation);
    void DisableSound(bool IsUseAnimation);
    void EnableMusic(bool IsUseAnimation);
    void DisableMusic(bool IsUseAnimation);
    void PauseStateSound(bool paused);

    void RegisterSound(const SoundProperties& properties);
    void RemoveSound(const SoundProperties& properties);
    void RegisterMusic(const MusicProperties& properties);
    void RemoveMusic(const MusicProperties& properties);
    // A null component is ignored.
    void RegisterSoundComponent(SoundComponent* component);
    void RemoveSoundComponent(SoundComponent* component);

    float GetDspTime() const { return DspTime; }
    float GetBpm() const { return Bpm; }
    float GetSecPerBeat() const { return secPerBeat; }

    void Awake() override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::AudioSource& CreateSource(const char* name);
    void StartChosenMusic(std::shared_ptr<engine::AudioClip> clip, bool IsLoop, bool IsAnalyze);
    // Fades every registered component to value (or sets it); mute follows when given.
    void ApplyToComponents(float value, bool IsUseAnimation, int mute);
};

// Static shortcuts; each does nothing without a manager.
struct SoundManagerExtension {
    static void PlayAudioSound(AudioEnums::SoundId soundId);
    static void PlayAudioMusic(AudioEnums::MusicId musicId, bool IsLoop, bool IsReset,
                               bool IsAnalyze);
    static void SetVolumeSound(float value, bool is_use_animation);
    static void SetVolumeMusic(float value, bool is_use_animation);
    static void SetStateSound(bool is_enable);
    static void SetStateMusic(bool is_enable);
    static void RegisterSoundComponent(SoundComponent* component);
    static void RemoveSoundComponent(SoundComponent* component);
};
