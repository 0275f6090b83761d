// The counts of a run the game itself does not keep (kills over all levels, deaths, boss fights,
// advertisements), taken from the states the bot sees, and one row of them per game minute.
#pragma once

#include <string>

#include "game/bot/bot_state.h"
#include "game/bot/game_glance.h"

namespace bot {

struct RunCounts {
    long long kills = 0;
    int deaths = 0, boss_attempts = 0, boss_wins = 0;
    long long away_coins = 0;  // the earnings while away taken (collected, or doubled)
    int ads_watched = 0;       // full-screen advertisements that came on screen
    double ad_seconds = 0, boss_seconds = 0;  // game seconds with one on screen, fighting a boss
};

class RunTally {
  public:
    // Looks must come at least as often as a kill or a death can happen (a fraction of a second);
    // `seconds` have passed since the look before.
    void Observe(const BotState& state, double seconds = 0);
    const RunCounts& counts() const { return counts_; }

    // The columns of Row, comma-separated.
    static const char* Header();
    // seed, minute, level, kills, deaths, coins, gems, the four worn levels, the gear and skill
    // levels bought, boss attempts and wins, the earnings while away taken, the coins earned and
    // spent, the advertisements and their whole seconds, the boxes opened and the whole seconds
    // of boss fights, and the cheapest coin price of an upgrade not at its last level (0: none).
    std::string Row(const std::string& policy, uint32_t seed, int minute, const BotState& state,
                    const GameCounters& game = {}) const;

  private:
    RunCounts counts_;
    int level_ = 0, kills_ = 0;
    bool dead_ = false, boss_ = false, ad_ = false;
    bool away_shown_ = false;
    int away_offered_ = 0;
    long long coins_ = 0;
};

}  // namespace bot
