// `brindlemoor run`: the game without a window at a fixed step, as fast as the CPU
// allows, started as a player starts it, driven by an optional script, ending with a dump.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/ads_option.h"
#include "app/bot_run.h"
#include "app/commands.h"
#include "app/content_folder.h"
#include "app/decimal_number.h"
#include "app/dump.h"
#include "app/invariant_watch.h"
#include "app/replay/replay_run.h"
#include "app/save_report.h"
#include "app/script.h"
#include "engine/app/application.h"
#include "engine/backend/headless/headless_app.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "game/bot/bot.h"
#include "game/core/save/save_clock.h"
#include "game/core/save/save_game.h"
#include "game/core/state/game_state.h"
#include "game/scenes/game_scenes.h"
#include "game/ui/tutorial/tutorial_manager_extension.h"

namespace app {
namespace {

// A usage fault: the option or step is named, as for a bad command line.
constexpr int kUsageError = 2;

struct RunOptions {
    bool headless = false;
    float seconds = 10;
    bool seconds_given = false;
    float dt = 1.0f / 60;
    uint32_t seed = 0;
    std::string data_dir;
    std::string content_dir = DefaultContentFolder();
    std::string script;
    std::string replay;  // a window's recording to play again instead
    std::string dump;
    std::string screenshot;
    AdsOptions ads;
    bool no_tutorial = false;
    bool report_saves = false;
    bool check_invariants = false;
    std::string bot;   // the policy that plays, or empty
    std::string rows;  // the bot's minute rows
    int64_t away = 0;  // seconds the start finds passed since the save's time
};

class HeadlessHost : public ScriptHost {
  public:
    HeadlessHost(engine::HeadlessApp& app, float dt, const InstalledAds& ads, InvariantWatch* watch)
        : app_(app), dt_(dt), ads_(ads), watch_(watch) {}

    // Every frame of the run goes through here, so the watch sees each one; after a
    // violation no more frames run.
    void RunFrames(int64_t frames) override {
        for (int64_t i = 0;
             i < frames && violation_.empty() && !engine::Application::isQuitRequested(); ++i) {
            app_.RunFor(dt_, dt_);
            ++frames_run_;
            if (watch_) violation_ = watch_->AfterFrame(static_cast<double>(frames_run_) * dt_);
        }
    }
    const std::string& violation() const { return violation_; }
    float FrameSeconds() const override { return dt_; }
    engine::Result<void> Dump(const std::string& file) override { return WriteDump(file); }
    engine::Result<void> Screenshot(const std::string& file) override {
        if (app_.CaptureFrame(file)) return {};
        return {"cannot write the screenshot '" + file + "'"};
    }
    engine::Result<void> AnswerAd(AdAnswer answer) override { return ads_.Answer(answer); }

  private:
    engine::HeadlessApp& app_;
    float dt_;
    const InstalledAds& ads_;
    InvariantWatch* watch_;
    int64_t frames_run_ = 0;
    std::string violation_;
};

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return code;
}

int Run(const RunOptions& options) {
    if (!options.replay.empty())
        return RunReplay({options.replay, options.data_dir, options.content_dir, options.dump,
                          options.screenshot});
    // The script is checked whole before the game starts, so a bad one changes nothing.
    if (FramesIn(options.seconds, options.dt) < 0)
        return Fail(kUsageError, "--seconds: more than " + std::to_string(kMaxRunFrames) +
                                     " steps of --dt " + std::to_string(options.dt));
    std::vector<ScriptStep> steps;
    if (!options.script.empty()) {
        const auto text = engine::files::ReadText(options.script);
        if (!text) return Fail(kUsageError, "--script: cannot read '" + options.script + "'");
        ScriptResult script = ParseScript(*text, options.dt);
        if (!script) return Fail(kUsageError, "--script: " + script.error);
        steps = std::move(*script.value);
    }

    // Nobody watches a headless run: an unanswered advertisement ends with its countdown.
    const InstalledAds ads(options.ads, true);
    if (options.report_saves) ReportSaves();
    engine::World world{engine::WorldOptions{.seed = options.seed,
                                             .data_dir = options.data_dir,
                                             .echo_log = false,
                                             .data_files = SaveGame::FileNames()}};
    if (const engine::Result<void> started = StartGame(options.content_dir); !started)
        return Fail(1, started.error);
    // Nothing would be kept, so the run must not end as if it had been.
    if (const std::string& fault = game_state.save_folder_fault; !fault.empty())
        return Fail(1, "data folder: " + fault);
    if (options.no_tutorial) TutorialManagerExtension::TurnOffForThisRun();
    SaveClock::SetAwayForThisRun(options.away);
    engine::HeadlessApp headless(world);
    InvariantWatch watch;
    HeadlessHost host(headless, options.dt, ads, options.check_invariants ? &watch : nullptr);

    const ScriptFault fault = RunScript(steps, host);
    if (!host.violation().empty()) return Fail(1, host.violation());
    if (!fault.message.empty())
        return Fail(fault.write_failed ? 1 : kUsageError, "--script: " + fault.message);
    if (!options.bot.empty()) {
        const BotRunOptions bot{options.bot, options.seed, options.seconds, options.rows};
        if (const engine::Result<void> played = RunBot(bot, host); !played)
            return Fail(1, played.error);
    }
    // Without a script the run lasts --seconds; with one, --seconds (when given) extends it.
    if (steps.empty() || options.seconds_given) {
        const double left = options.seconds - engine::Time::unscaledTimeAsDouble();
        if (left > 0) host.RunFrames(FramesIn(static_cast<float>(left), options.dt));
    }
    if (!host.violation().empty()) return Fail(1, host.violation());

    if (!options.dump.empty())
        if (const engine::Result<void> written = WriteDump(options.dump); !written)
            return Fail(1, written.error);
    if (!options.screenshot.empty())
        if (const engine::Result<void> shot = host.Screenshot(options.screenshot); !shot)
            return Fail(1, shot.error);
    return 0;
}

}  // namespace

void AddRunCommand(CLI::App& cli, std::function<int()>& run) {
    static RunOptions options;
    auto* command = cli.add_subcommand("run", "Run the game without a window at a fixed step");
    // Headless is the command's only mode; the flag stays accepted for the scripts that spell it.
    command->add_flag("--headless", options.headless, "No window (always so; may be left out)");
    command->add_option("--seconds", options.seconds, "Game seconds to run (default 10)")
        ->transform(DecimalNumber())
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                char* end = nullptr;
                const float value = static_cast<float>(std::strtod(text.c_str(), &end));
                const bool ok = end && *end == '\0' && std::isfinite(value) && value > 0;
                return ok ? "" : "must be a positive number of seconds, not " + text;
            },
            "SECONDS"))
        ->each([](const std::string&) { options.seconds_given = true; });
    // A step above the engine's longest frame would be cut short, and the run would fall
    // behind the game seconds asked for.
    command->add_option("--dt", options.dt, "Step in seconds (default 1/60, at most 1/3)")
        ->transform(DecimalNumber())
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                char* end = nullptr;
                const float value = static_cast<float>(std::strtod(text.c_str(), &end));
                const bool ok =
                    end && *end == '\0' && value >= 0.0001f && value <= engine::Time::kLongestFrame;
                return ok ? "" : "must be a step from 0.0001 to 1/3 seconds, not " + text;
            },
            "SECONDS"));
    command->add_option("--seed", options.seed, "Random seed")->transform(DecimalNumber());
    command->add_option("--data-dir", options.data_dir, "Folder for the save and settings");
    command->add_option("--content-dir", options.content_dir, "Folder of the game's content")
        ->check(CLI::ExistingDirectory);
    command->add_option("--script", options.script, "JSON script of steps (see docs/run.md)");
    command->add_option("--dump", options.dump, "Write the final state as JSON to this file");
    command->add_option("--screenshot", options.screenshot, "Write the last frame to this PNG");
    AddAdsOptions(command, options.ads);
    command->add_flag("--no-tutorial", options.no_tutorial, kNoTutorialHelp);
    command
        ->add_option("--away", options.away,
                     "Start as if SECONDS had passed since the save (negative: a clock set back)")
        ->check(CLI::Range(int64_t{-1'000'000'000}, int64_t{1'000'000'000}));
    command->add_flag("--check-invariants", options.check_invariants,
                      "Exit 1 at the first game minute at which an invariant is broken");
    command->add_flag("--report-saves", options.report_saves,
                      "Print a line on standard output for each save read or written");
    command
        ->add_option("--bot", options.bot,
                     "A player bot plays the run: idle, casual, expert, adfarmer, sessions")
        ->check(CLI::IsMember(bot::kPolicies));
    command->add_option("--rows", options.rows, "With --bot: write the run's counts per minute")
        ->needs("--bot");
    command
        ->add_option("--replay", options.replay,
                     "Replay a recording of `play --record` instead (needs --data-dir, a new or "
                     "empty folder; takes --dump and --screenshot)")
        ->excludes("--script")
        ->excludes("--bot");
    command->callback([&run] { run = [] { return Run(options); }; });
}

}  // namespace app
