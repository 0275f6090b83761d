// A session recording, read as `run --replay` reads it: parsed whole, then its events turned
// back into lines (what a bug report writes again), so every event the parser accepts can be
// written and read once more to the same line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/replay/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Result<engine::Recording> recording = engine::ParseRecording(text);
    if (!recording) return 0;
    for (const engine::SessionEvent& event : recording.value->events) {
        const std::string line = engine::FormatEvent(event);
        const std::optional<engine::SessionEvent> again = engine::ParseEvent(line);
        if (!again || engine::FormatEvent(*again) != line) std::abort();
    }
    engine::FormatRecordingHeader(recording.value->header);
    return 0;
}
