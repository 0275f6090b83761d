/*
 * Sets up what a window's session records into or plays from, and holds it until the session ends.
 * Without a replay, Open makes a recorder over the chosen or default data folder. With one,
 * StartReplay fills a folder, and the recording supplies the settings, events and first screen.
 * Read settings and data_dir from the tape after Open, since a replay can change both.
 */
#include "app/replay/window_tape.h"

#include <stdlib.h>

#include <cstdio>
#include <system_error>

#include "engine/storage/data_folder.h"

namespace app {
namespace {

// A fresh folder of the replay's own under the system's temp folder.
std::optional<std::filesystem::path> MakeOwnFolder() {
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) return std::nullopt;
    std::string pattern = (temp / "brindlemoor-replay-XXXXXX").string();
    // mkdtemp creates the folder and replaces the X's in place, so pattern then holds the real
    // path.
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return std::filesystem::path(pattern);
}

}  // namespace

engine::Result<std::unique_ptr<WindowTape>> WindowTape::Open(const WindowTapeOptions& options) {
    std::unique_ptr<WindowTape> tape(new WindowTape());
    tape->settings_ = options.settings;
    tape->data_dir_ = options.data_dir;
#ifdef __EMSCRIPTEN__
    // No bug reports in a browser (game/ui/bug_report/), so no ring to keep for them.
    if (options.replay.empty() && options.record.empty()) return {std::move(tape), ""};
#endif
    if (options.replay.empty()) {
        const std::filesystem::path folder = options.data_dir.empty()
                                                 ? engine::DataFolder::Default()
                                                 : std::filesystem::path(options.data_dir);
        tape->recorder_ =
            MakeSessionRecorder(options.settings, options.content_dir, folder, options.record);
        if (!tape->recorder_->file_error().empty())
            return {std::nullopt, "--record: " + tape->recorder_->file_error()};
        // Stays false when only the ring is kept, so Finish closes no file.
        tape->recording_ = !options.record.empty();
        return {std::move(tape), ""};
    }
    if (tape->data_dir_.empty()) {
        const std::optional<std::filesystem::path> own = MakeOwnFolder();
        if (!own) return {std::nullopt, "--replay: cannot make a folder for the replay's save"};
        // Stored before StartReplay, so a failure there still removes the folder with the tape. A
        // folder the player named is not stored here and stays.
        tape->own_folder_ = *own;
        tape->data_dir_ = own->string();
    }
    engine::Result<ReplayStart> start =
        StartReplay(options.replay, options.content_dir, tape->data_dir_);
    if (!start) return {std::nullopt, "--replay: " + start.error};
    tape->settings_ = start.value->settings;
    tape->first_screen_ = FirstDrawnScreen(start.value->recording);
    tape->recorder_ = MakeReplayRecorder(start.value->recording, tape->data_dir_);
    // This moves the events out of the recording, so the first screen must be found before it.
    tape->tape_.emplace(std::move(start.value->recording.events), tape->recorder_.get());
    std::printf("replaying into %s\n", tape->data_dir_.c_str());
    return {std::move(tape), ""};
}

WindowTape::~WindowTape() {
    // The recorder goes first, as it was given the folder removed below.
    recorder_.reset();
    std::error_code error;
    if (!own_folder_.empty()) std::filesystem::remove_all(own_folder_, error);
}

engine::Result<void> WindowTape::Finish() {
    if (recording_)
        if (engine::Result<void> closed = recorder_->Finish(); !closed)
            return {"--record: " + closed.error};
    if (tape_ && !tape_->astray().empty())
        return {"--replay: the replay left the recording " + tape_->astray()};
    return {};
}

}  // namespace app
