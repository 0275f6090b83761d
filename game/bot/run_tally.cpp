#include "game/bot/run_tally.h"

namespace bot {

void RunTally::Observe(const BotState& state) {
    if (!state.in_battle) return;
    const bool dead = state.hero_state == "DIE";
    if (dead && !dead_) ++counts_.deaths;
    dead_ = dead;
    if (state.boss_fighting && !boss_) ++counts_.boss_attempts;
    boss_ = state.boss_fighting;
    if (level_ && state.level > level_) counts_.boss_wins += state.level - level_;
    // The quota count starts again with each level and each new battle; a start goes on from
    // the kills of the save, counted by the run that made them.
    if (!level_)
        kills_ = state.kills;
    else if (state.level != level_ || state.kills < kills_)
        kills_ = 0;
    counts_.kills += state.kills - kills_;
    kills_ = state.kills;
    level_ = state.level;
    // The panel went: its coins were taken, twice over when the balance rose by that much.
    if (away_shown_ && !state.away_shown)
        counts_.away_coins +=
            state.coins - coins_ >= 2LL * away_offered_ ? 2LL * away_offered_ : away_offered_;
    away_shown_ = state.away_shown;
    away_offered_ = state.away_coins;
    coins_ = state.coins;
}

const char* RunTally::Header() {
    return "policy,seed,minute,level,kills,deaths,coins,gems,weapon,armor,shield,trinket,"
           "gear_levels,skill_levels,boss_attempts,boss_wins,away_coins";
}

std::string RunTally::Row(const std::string& policy, uint32_t seed, int minute,
                          const BotState& state) const {
    int gear = 0, skill = 0;
    for (const Offer& offer : state.offers) (offer.gear ? gear : skill) += offer.level;
    std::string row = policy + "," + std::to_string(seed) + "," + std::to_string(minute) + "," +
                      std::to_string(state.level) + "," + std::to_string(counts_.kills) + "," +
                      std::to_string(counts_.deaths) + "," + std::to_string(state.coins) + "," +
                      std::to_string(state.gems);
    for (const Tab& tab : state.tabs) row += "," + std::to_string(tab.equipped);
    row += "," + std::to_string(gear) + "," + std::to_string(skill) + "," +
           std::to_string(counts_.boss_attempts) + "," + std::to_string(counts_.boss_wins) + "," +
           std::to_string(counts_.away_coins);
    return row;
}

}  // namespace bot
