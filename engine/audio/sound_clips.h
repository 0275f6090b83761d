// Clips made from the recipes in content/sound: an effect recipe, or a tune when it has voices.
// Checked at load, a bad file being an error naming the file and the fault; synthesised once, when
// a mixer prepares the waiting clips (AudioClip::PrepareWaiting), so a run without sound never
// does.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"

namespace engine {

// The error: "coin.json: unknown wave 'saw'".
using SoundClipResult = Result<std::shared_ptr<AudioClip>>;

// The clip is named after the file without its extension.
SoundClipResult SynthesizeClip(std::string_view json, std::string_view file_name,
                               int sample_rate = 44100);
SoundClipResult LoadSoundClip(const std::filesystem::path& file, int sample_rate = 44100);

}  // namespace engine
