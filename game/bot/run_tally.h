// The counts of a run the game itself does not keep (kills over all levels, deaths, boss fights),
// taken from the states the bot sees, and one row of them per game minute.
#pragma once

#include <string>

#include "game/bot/bot_state.h"

namespace bot {

struct RunCounts {
    long long kills = 0;
    int deaths = 0, boss_attempts = 0, boss_wins = 0;
    long long away_coins = 0;  // the earnings while away taken (collected, or doubled)
};

class RunTally {
  public:
    // Looks must come at least as often as a kill or a death can happen (a fraction of a second).
    void Observe(const BotState& state);
    const RunCounts& counts() const { return counts_; }

    // The columns of Row, comma-separated.
    static const char* Header();
    // seed, minute, level, kills, deaths, coins, gems, the four worn levels, the gear and skill
    // levels bought, boss attempts and wins, the earnings while away taken.
    std::string Row(const std::string& policy, uint32_t seed, int minute,
                    const BotState& state) const;

  private:
    RunCounts counts_;
    int level_ = 0, kills_ = 0;
    bool dead_ = false, boss_ = false;
    bool away_shown_ = false;
    int away_offered_ = 0;
    long long coins_ = 0;
};

}  // namespace bot
