// Clips made from the recipes in content/sound, checked at load and synthesised when prepared.
#include "engine/audio/sound_clips.h"

#include <filesystem>

#include "engine/audio/synth.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

SoundClipResult Fail(std::string_view file_name, std::string_view fault) {
    return {std::nullopt, std::string(file_name) + ": " + std::string(fault)};
}

}  // namespace

SoundClipResult SynthesizeClip(std::string_view json, std::string_view file_name, int sample_rate) {
    const std::string name = std::filesystem::path(file_name).stem().string();
    // Any effect recipe also reads as a tune without voices, so the voices decide which it is.
    auto music = json::Parse<MusicRecipe>(json);
    if (!music) return Fail(file_name, music.error);
    if (!music.value->voices.empty()) {
        if (auto fault = CheckMusicRecipe(*music.value); !fault.empty())
            return Fail(file_name, fault);
        // Clips are made when a mixer asks for them, off the frame path (the tune takes a tenth
        // of a second); their length is known now.
        const int frames = static_cast<int>(MusicSampleCount(*music.value, sample_rate));
        return {AudioClip::MadeLater(
                    name, frames,
                    [recipe = *music.value, sample_rate] {
                        return SynthesizeMusic(recipe, sample_rate);
                    },
                    sample_rate),
                {}};
    }
    auto effect = json::Parse<SoundRecipe>(json);
    if (!effect) return Fail(file_name, effect.error);
    if (auto fault = CheckSoundRecipe(*effect.value); !fault.empty()) return Fail(file_name, fault);
    const int frames = static_cast<int>(SoundSampleCount(*effect.value, sample_rate));
    return {AudioClip::MadeLater(
                name, frames,
                [recipe = *effect.value, sample_rate] { return Synthesize(recipe, sample_rate); },
                sample_rate),
            {}};
}

SoundClipResult LoadSoundClip(const std::filesystem::path& file, int sample_rate) {
    const auto text = files::ReadText(file);
    const std::string file_name = file.filename().string();
    if (!text) return Fail(file_name, "cannot read the file");
    return SynthesizeClip(*text, file_name, sample_rate);
}

}  // namespace engine
