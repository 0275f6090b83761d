#include "game/bot/run_tally.h"

namespace bot {

void RunTally::Observe(const BotState& state, double seconds) {
    // The time since the last look is given to what it found: looks come a quarter second apart.
    const bool ad = !state.ad_showing.empty();
    if (ad && !ad_) ++counts_.ads_watched;
    if (ad) counts_.ad_seconds += seconds;
    ad_ = ad;
    if (!state.in_battle) return;
    if (state.boss_fighting) counts_.boss_seconds += seconds;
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
           "gear_levels,skill_levels,boss_attempts,boss_wins,away_coins,coins_earned,coins_spent,"
           "ads_watched,ad_seconds,boxes,boss_seconds,next_price";
}

std::string RunTally::Row(const std::string& policy, uint32_t seed, int minute,
                          const BotState& state, const GameCounters& game) const {
    int gear = 0, skill = 0;
    long long next_price = 0;  // what the coins must reach for the next upgrade
    for (const Offer& offer : state.offers) {
        (offer.gear ? gear : skill) += offer.level;
        if (offer.currency == "Coins" && !offer.max && (!next_price || offer.price < next_price))
            next_price = offer.price;
    }
    std::string row = policy + "," + std::to_string(seed) + "," + std::to_string(minute) + "," +
                      std::to_string(state.level) + "," + std::to_string(counts_.kills) + "," +
                      std::to_string(counts_.deaths) + "," + std::to_string(state.coins) + "," +
                      std::to_string(state.gems);
    for (const Tab& tab : state.tabs) row += "," + std::to_string(tab.equipped);
    row += "," + std::to_string(gear) + "," + std::to_string(skill) + "," +
           std::to_string(counts_.boss_attempts) + "," + std::to_string(counts_.boss_wins) + "," +
           std::to_string(counts_.away_coins);
    for (const long long value :
         {game.coins_earned, game.coins_spent, static_cast<long long>(counts_.ads_watched),
          static_cast<long long>(counts_.ad_seconds), game.boxes,
          static_cast<long long>(counts_.boss_seconds), next_price})
        row += "," + std::to_string(value);
    return row;
}

}  // namespace bot
