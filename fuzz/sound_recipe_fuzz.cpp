// Sound recipes, effects and tunes: any text becomes a clip or an error naming the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/sound_clips.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A clip is synthesised when prepared, as a mixer does; the fuzz runs it at once.
    if (const auto clip = engine::SynthesizeClip(text, "fuzz.json").value) (*clip)->Prepare();
    return 0;
}
