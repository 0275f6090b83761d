/*
 * Plays a recording back without a window, feeding its frame steps to the world as fast as they
 * can be computed. The seed, advertisement and tutorial settings come from the recording, while
 * the folders come from the options. Output files are written after the last frame, and the exit
 * code tells whether the replay kept to the recording.
 */
#include "app/replay/replay_run.h"

#include <cstdio>

#include "app/dump.h"
#include "app/replay/session_start.h"
#include "engine/app/application.h"
#include "engine/backend/headless/headless_app.h"
#include "engine/core/world.h"
#include "engine/replay/session_tape.h"
#include "game/core/save/save_game.h"
#include "game/core/state/game_state.h"
#include "game/scenes/game_scenes.h"
#include "game/ui/tutorial/tutorial_manager_extension.h"

namespace app {
namespace {

// Gives back the exit code, so a caller can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "--replay: %s\n", message.c_str());
    return 1;
}

}  // namespace

int RunReplay(const ReplayRunOptions& options) {
    if (options.data_dir.empty())
        return Fail("needs --data-dir: the folder the replay writes its save in");
    engine::Result<ReplayStart> start =
        StartReplay(options.recording, options.content_dir, options.data_dir);
    if (!start) return Fail(start.error);
    // Both references point into start, which therefore has to live until the function ends.
    const engine::Recording& recording = start.value->recording;
    const SessionSettings& settings = start.value->settings;

    // As in the window: an advertisement stays until the recorded tap closes it.
    const InstalledAds ads(settings.ads, false);
    // Declared after ads, so the world is destroyed before the provider is uninstalled.
    engine::World world{engine::WorldOptions{.seed = settings.seed,
                                             .data_dir = options.data_dir,
                                             .echo_log = false,
                                             .data_files = SaveGame::FileNames()}};
    if (const engine::Result<void> started = StartGame(options.content_dir); !started)
        return Fail(started.error);
    // Read only after StartGame; a fault with the save folder ends the run before a frame is
    // played.
    if (const std::string& fault = game_state.save_folder_fault; !fault.empty())
        return Fail("data folder: " + fault);
    if (settings.no_tutorial) TutorialManagerExtension::TurnOffForThisRun();

    // The tape gets a bare pointer to the recorder, so the recorder is declared first and outlives
    // it.
    const auto recorder = MakeReplayRecorder(recording, options.data_dir);
    engine::SessionTape tape(recording.events, recorder.get());
    const auto screen = FirstDrawnScreen(recording);
    engine::HeadlessApp headless(world, screen ? screen->width : 540,
                                 screen ? screen->height : 960);
    // The lambda holds the tape by reference; headless is declared later and so goes first.
    headless.wall_clock = [&tape] { return tape.ReadClock(); };
    while (const std::optional<float> step = tape.NextFrame()) world.Tick(*step);
    // A recording a crash cut short ends as a quit would, so its save is written too.
    if (!engine::Application::isQuitRequested()) engine::Application::Quit();

    // A shortened recording is only noted, and does not by itself change the exit code.
    if (!recording.complete)
        std::fprintf(stderr, "--replay: the recording was cut short; replayed its %zu frames\n",
                     tape.frames());
    if (!options.dump.empty())
        if (const engine::Result<void> written = WriteDump(options.dump); !written)
            return Fail(written.error);
    if (!options.screenshot.empty() && !headless.CaptureFrame(options.screenshot))
        return Fail("cannot write the screenshot '" + options.screenshot + "'");
    // Checked last, so a replay that strayed still leaves its dump and screenshot to compare.
    if (!tape.astray().empty()) return Fail("the replay left the recording " + tape.astray());
    return 0;
}

}  // namespace app
