// The bot's loop: look, act through script steps, let the game run, note a row each minute.

#include "app/bot_run.h"

#include <algorithm>
#include <fstream>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/bot/bot.h"
#include "game/bot/game_glance.h"
#include "game/bot/run_tally.h"
#include "game/core/save/save_clock.h"

namespace app {
namespace {

// How often the bot looks while it waits: short enough to see every kill and death.
constexpr float kLookSeconds = 0.25f;

ScriptStep StepOf(const bot::Input& input) {
    switch (input.kind) {
        case bot::Input::Kind::Click:
            return ClickStep{input.name};
        case bot::Input::Kind::Tap:
            return PointerStep{PointerAction::Tap, {input.from_x, input.from_y}};
        case bot::Input::Kind::Drag:
            return DragStep{{input.from_x, input.from_y}, {input.to_x, input.to_y}, 0.3f};
        case bot::Input::Kind::Away:
            return PauseStep{false};
    }
    return WaitStep{};
}

// Each input as a step of its own; a step the game cannot take (a button gone) ends the
// action and is noted on its line, as a player's missed tap would be.
void Play(const bot::Action& action, ScriptHost& host) {
    std::string line = action.line;
    for (const bot::Input& input : action.inputs) {
        // The time away passes on the game's own clock while it is paused; the step resumes it.
        if (input.kind == bot::Input::Kind::Away) {
            RunScript({PauseStep{true}}, host);
            SaveClock::PassForThisRun(input.seconds);
        }
        const ScriptFault fault = RunScript({StepOf(input)}, host);
        if (!fault.message.empty()) {
            line += " (not done: " + fault.message.substr(fault.message.find(':') + 2) + ")";
            break;
        }
    }
    engine::Log(line);
}

}  // namespace

engine::Result<void> RunBot(const BotRunOptions& options, ScriptHost& host) {
    const auto player = bot::Bot::Make(options.policy, options.seed);
    if (!player) return {"--bot: unknown policy '" + options.policy + "'"};
    std::ofstream rows;
    if (!options.rows.empty()) {
        rows.open(options.rows, std::ios::trunc);
        if (!rows) return {"cannot write the rows '" + options.rows + "'"};
        rows << bot::RunTally::Header() << "\n";
    }
    bot::RunTally tally;
    bot::BotState seen;  // the last state in the battle: between two battles there is no board
    int minute = 0;
    const int64_t look_frames = std::max<int64_t>(FramesIn(kLookSeconds, host.FrameSeconds()), 1);
    // The game's clock in double precision: a float one stops moving by a frame after days.
    double before = 0;
    // The last look comes at the end, so the last minute gets its row.
    for (bool playing = true; playing;) {
        const double now = engine::Time::unscaledTimeAsDouble();
        playing = now < options.seconds && !engine::Application::isQuitRequested();
        // Between looks the tally glances at the game's own counters; the full description is
        // read only when the player looks, and once a minute for the row.
        const bot::BotState glance = bot::GlanceAtGame();
        tally.Observe(glance, now - before);
        player->LearnFromLastMerge(glance);
        before = now;
        // A hair under the minute counts: whole steps of the clock fall just short of it.
        for (; rows.is_open() && now + 1e-3 >= (minute + 1) * 60.0; ++minute) {
            const bot::BotState state = bot::ReadBotState(bot::DescribeForBot());
            if (state.in_battle) seen = state;
            // Each row goes to disk as it is written, so a run stopped midway keeps its rows.
            rows << tally.Row(options.policy, options.seed, minute + 1, seen,
                              bot::ReadGameCounters())
                 << std::endl;
        }
        if (!playing) break;
        std::optional<bot::Action> action;
        if (player->Looks(now))
            action = player->Next(bot::ReadBotState(bot::DescribeForBot()), now);
        if (action && !action->inputs.empty())
            Play(*action, host);
        else
            host.RunFrames(look_frames);
        // The host stops running frames when the run must end (a quit, a broken invariant).
        if (engine::Time::unscaledTimeAsDouble() == now) break;
    }
    if (rows.is_open()) {
        rows.flush();
        if (!rows) return {"cannot write the rows '" + options.rows + "'"};
    }
    return {};
}

}  // namespace app
