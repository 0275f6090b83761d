// One clip offered for a sound or music id; a scene's register hands lists of these over.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "game/sound/audio_enums.h"

struct SoundProperties {
    AudioEnums::SoundId SoundId = AudioEnums::SoundId::None;
    std::shared_ptr<engine::AudioClip> AudioClip;
};

struct MusicProperties {
    AudioEnums::MusicId MusicId = AudioEnums::MusicId::None;
    std::shared_ptr<engine::AudioClip> AudioClip;
};
