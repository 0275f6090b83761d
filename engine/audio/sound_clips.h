// Clips made from the recipes in content/sound: an effect recipe, or a tune when it has voices.
// Synthesised once at load; a bad file is an error naming the file and the fault.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

struct SoundClipResult {
    std::shared_ptr<AudioClip> clip;  // null on failure
    std::string error;                // "coin.json: unknown wave 'saw'"
};

// The clip is named after the file without its extension.
SoundClipResult SynthesizeClip(std::string_view json, std::string_view file_name,
                               int sample_rate = 44100);
SoundClipResult LoadSoundClip(const std::filesystem::path& file, int sample_rate = 44100);

}  // namespace engine
