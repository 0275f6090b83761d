// A recorded session as a text file: what it needs to start exactly as it did (the build, the
// content, the seed, the front end's settings and the data folder's files), then one event a
// line, then "end". A file cut short (a crash) reads up to its last whole line.
//
//     brindlemoor-recording 1
//     {"build":"0.1.0","content":"…","seed":7,"settings":{…},"files":{"data.dat":"<base64>"}}
//     s 450 800
//     t 0.0166667
//     d 225 400
//     …
//     end
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/replay/session_event.h"

namespace engine {

struct RecordingHeader {
    std::string build;    // the game's version
    std::string content;  // the content folder's hash
    uint32_t seed = 0;
    std::map<std::string, std::string> settings;  // the front end's own choices, by name
    std::map<std::string, std::string> files;     // data folder file name -> its bytes
};

struct Recording {
    RecordingHeader header;
    std::vector<SessionEvent> events;
    bool complete = false;  // it ends with its "end" line
};

// A recording larger than this is refused unread: a day of play is far smaller.
inline constexpr std::size_t kMaxRecordingBytes = 256u * 1024 * 1024;

// The first lines of a recording file, up to its events.
std::string FormatRecordingHeader(const RecordingHeader& header);
inline constexpr std::string_view kRecordingEnd = "end\n";

// Never throws; a fault names the line.
Result<Recording> ParseRecording(std::string_view text);

// Why this recording would replay something else here, or empty when it fits.
std::string RecordingMismatch(const RecordingHeader& header, std::string_view build,
                              std::string_view content);

}  // namespace engine
