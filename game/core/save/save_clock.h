// The calendar time a save is stamped with and an absence is measured by, in seconds since
// 1970-01-01 UTC. Where the platform gives the machine's clock (a window, the browser), it is
// that. Where it gives none (a headless run, the tests), the game keeps a clock of its own, so
// such runs are the same every time: it starts at the read save's time (a fixed day for a save
// without one), moved on by the run's away seconds, and goes on with the game's unscaled time.
#pragma once

#include <cstdint>
#include <optional>

namespace SaveClock {

// The save the start read was stamped at `seconds` (0, or a time before 1970: it had none).
void Begin(int64_t loaded_save_time);
// The start finds the game's own clock this long after the read save's time (`run --away`);
// negative, a clock set back.
void SetAwayForThisRun(int64_t seconds);
// The game's own clock jumps `seconds` on, as if that time had passed outside the game (the
// simulator's player away between two sessions). No effect where the platform gives the clock.
void PassForThisRun(int64_t seconds);

int64_t Now();
// The seconds from the read save's time to now, once a game (a battle built again asks in vain);
// none for a save without a time.
std::optional<int64_t> TakeStartAbsence();

}  // namespace SaveClock
