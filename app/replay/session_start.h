// What a recorded session starts from, and the way back to it: the data folder's files, the
// seed and the command line's choices that change the game, checked against this build and
// this content before a replay, into a folder of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ads_option.h"
#include "engine/core/result.h"
#include "engine/replay/recording.h"
#include "engine/replay/session_recorder.h"

namespace app {

// The choices of `play` that a replay must make the same.
struct SessionSettings {
    uint32_t seed = 0;
    AdsOptions ads;
    bool no_tutorial = false;
};

// The recorder of a window's session: the ring always, and the file when `file` is not empty.
// Check file_error().
std::unique_ptr<engine::SessionRecorder> MakeSessionRecorder(
    const SessionSettings& settings, const std::string& content_dir,
    const std::filesystem::path& data_folder, const std::filesystem::path& file);

struct ReplayStart {
    engine::Recording recording;
    SessionSettings settings;
};

// Reads the recording, refuses one of another build or content, and writes its files into
// `data_folder`, which must be new or empty: a replay never writes over a player's save.
engine::Result<ReplayStart> StartReplay(const std::filesystem::path& file,
                                        const std::string& content_dir,
                                        const std::filesystem::path& data_folder);

// The ring a replay keeps, as the session did, so the bug report key works the same in both.
std::unique_ptr<engine::SessionRecorder> MakeReplayRecorder(
    const engine::Recording& recording, const std::filesystem::path& data_folder);

// The size of the screen the window drew its first frame at, or none (before it, the screen is
// the engine's reference size).
std::optional<engine::SessionEvent> FirstDrawnScreen(const engine::Recording& recording);

}  // namespace app
