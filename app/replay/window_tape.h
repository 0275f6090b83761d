// `play --record FILE` and `play --replay FILE`: what the window's session is recorded into,
// or played from. Without either the session still keeps its ring for the bug report key.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/replay/session_start.h"
#include "engine/core/result.h"
#include "engine/replay/session_tape.h"

namespace app {

struct WindowTapeOptions {
    std::string record;    // the file to record into, or empty
    std::string replay;    // the recording to show, or empty
    std::string data_dir;  // the player's choice; for a replay, empty is a folder of its own
    std::string content_dir;
    SessionSettings settings;  // the command line's; a replay takes the recording's
};

class WindowTape {
  public:
    // Made before the world, so the recording starts from the data folder as it was.
    static engine::Result<std::unique_ptr<WindowTape>> Open(const WindowTapeOptions& options);
    ~WindowTape();  // a folder made for a replay goes with it

    const SessionSettings& settings() const { return settings_; }
    const std::string& data_dir() const { return data_dir_; }
    engine::SessionRecorder* recorder() const { return recorder_.get(); }
    engine::SessionTape* tape() { return tape_ ? &*tape_ : nullptr; }
    // The window size a replay opens at: the recorded screen's first size.
    std::optional<engine::SessionEvent> first_screen() const { return first_screen_; }

    // Closes the recording file; a message when it or the replay went wrong.
    engine::Result<void> Finish();

  private:
    WindowTape() = default;

    SessionSettings settings_;
    std::string data_dir_;
    std::filesystem::path own_folder_;  // made for a replay, removed at the end
    std::unique_ptr<engine::SessionRecorder> recorder_;
    std::optional<engine::SessionTape> tape_;
    std::optional<engine::SessionEvent> first_screen_;
    bool recording_ = false;
};

}  // namespace app
