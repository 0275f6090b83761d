/*
 * Keeps its state in the game state and derives the time afresh at each call.
 */
#include "game/core/save/save_clock.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "game/core/state/game_state.h"

namespace {

// Where the game's own clock starts for a save without a time: 2027-01-01 00:00 UTC.
constexpr int64_t kOwnClockFirstDay = 1'798'761'600;

}  // namespace

void SaveClock::Begin(int64_t loaded_save_time) {
    game_state.clock.loaded_save_time = loaded_save_time;
}

void SaveClock::SetAwayForThisRun(int64_t seconds) {
    game_state.clock.away_for_run = seconds;
}

// Adds to the away seconds, where SetAwayForThisRun replaces them.
void SaveClock::PassForThisRun(int64_t seconds) {
    game_state.clock.away_for_run += seconds;
}

int64_t SaveClock::Now() {
    if (const auto wall = engine::Platform::Current().WallClockSeconds()) return *wall;
    const GameState::ClockState& clock = game_state.clock;
    const int64_t start = clock.loaded_save_time > 0 ? clock.loaded_save_time : kOwnClockFirstDay;
    // Cut to whole seconds: a save time of 1000, 60 away and 2.7 played give 1062.
    return start + clock.away_for_run +
           static_cast<int64_t>(std::floor(engine::Time::unscaledTimeAsDouble()));
}

std::optional<int64_t> SaveClock::TakeStartAbsence() {
    GameState::ClockState& clock = game_state.clock;
    // A save without a time leaves the absence untaken, so the flag is spent only on a real
    // answer.
    if (clock.start_absence_taken || clock.loaded_save_time <= 0) return std::nullopt;
    clock.start_absence_taken = true;
    // Negative when the clock now stands before the save's time.
    return Now() - clock.loaded_save_time;
}
