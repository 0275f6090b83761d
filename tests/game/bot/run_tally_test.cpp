// The run's counts from successive looks.
#include "game/bot/run_tally.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The tests play a run as a series of BotState looks passed to RunTally::Observe, then check the
// counts or the CSV row. This helper builds one look inside a battle, and the fields it leaves
// alone keep their defaults. The tally works from the difference between one look and the next, so
// the order of the looks is part of each test.
bot::BotState Look(int level, int kills, const char* hero = "ATTACK", bool boss = false) {
    bot::BotState state;
    state.in_battle = true;
    state.level = level;
    state.kills = kills;
    state.hero_state = hero;
    state.boss_fighting = boss;
    return state;
}

TEST(RunTally, CountsKillsAcrossLevelsAndEachDeathAndBossOnce) {
    bot::RunTally tally;
    for (const bot::BotState& state :
         {Look(1, 0), Look(1, 3), Look(1, 10), Look(1, 10, "ATTACK", true),
          Look(1, 10, "DIE", true), Look(1, 10, "DIE", true), Look(1, 0), Look(1, 2),
          Look(1, 10, "ATTACK", true), Look(2, 0), Look(2, 4)})
        tally.Observe(state);
    // Level 1 gives 10 kills before the death. The count then falls to 0 and climbs to 10 again,
    // and level 2 adds 4, which makes 24.
    EXPECT_EQ(tally.counts().kills, 10 + 10 + 4);
    EXPECT_EQ(tally.counts().deaths, 1);
    // A fight seen in several looks running is one attempt. The first ends in DIE and the second
    // is followed by level 2, so only the second is a win.
    EXPECT_EQ(tally.counts().boss_attempts, 2);
    EXPECT_EQ(tally.counts().boss_wins, 1);
}

TEST(RunTally, ARowHasEveryColumnOfTheHeader) {
    bot::RunTally tally;
    bot::BotState state = Look(4, 2);
    state.coins = 77;
    state.tabs[1].equipped = 5;
    // Of the four prices, 90 is paid in Ads and 50 is at its last level. That leaves 300 and 120,
    // so the row ends in 120.
    state.offers = {{"IncreaseSlotWeapon", true, 2, 0, 0, 300, "Coins", false},
                    {"IncreaseDamage", false, 3, 0, 0, 120, "Coins", false},
                    {"IncreaseDef", false, 0, 0, 0, 90, "Ads", false},
                    {"IncreaseCritRate", false, 0, 0, 0, 50, "Coins", true}};
    tally.Observe(state);
    const std::string row = tally.Row("casual", 9, 12, state, {400, 250, 6});
    EXPECT_EQ(row, "casual,9,12,4,0,0,77,0,0,5,0,0,2,3,0,0,0,400,250,0,0,6,0,120")
        << "the kills a start goes on from were counted by the run before; the next price is the "
           "cheapest coin price not at its last level";
    const std::string header = bot::RunTally::Header();
    // Equal comma counts mean equal column counts, so a column added to Row without one in Header
    // fails here.
    EXPECT_EQ(std::count(row.begin(), row.end(), ','),
              std::count(header.begin(), header.end(), ','));
}

TEST(RunTally, AdvertisementsAndBossFightsCountOnceEachAndTheirSeconds) {
    bot::RunTally tally;
    bot::BotState state = Look(1, 0);
    // The lambda changes one shared state, so whatever it does not set stays the same from look to
    // look.
    const auto look = [&](const char* ad, bool boss, double seconds) {
        state.ad_showing = ad;
        state.boss_fighting = boss;
        tally.Observe(state, seconds);
    };
    look("", false, 0.25);
    look("reward_video", false, 0.25);
    look("reward_video", false, 14.75);
    look("", true, 0.25);
    look("", true, 20);
    look("interstitial", false, 0.25);
    look("", false, 0.25);
    EXPECT_EQ(tally.counts().ads_watched, 2);
    // The seconds passed with a look go to what that look shows. Both reward_video looks add time
    // but count as one advertisement.
    EXPECT_DOUBLE_EQ(tally.counts().ad_seconds, 0.25 + 14.75 + 0.25);
    EXPECT_DOUBLE_EQ(tally.counts().boss_seconds, 20.25);
    EXPECT_EQ(tally.counts().boss_attempts, 1);
}

TEST(RunTally, TheEarningsWhileAwayCountWhenThePanelGoesTwiceWhenDoubled) {
    bot::RunTally tally;
    bot::BotState state = Look(1, 0);
    const auto look = [&](bool shown, int offered, long long coins) {
        state.away_shown = shown;
        state.away_coins = offered;
        state.coins = coins;
        tally.Observe(state);
    };
    look(true, 500, 20);
    look(true, 500, 25);  // a drop while the panel shows
    look(false, 0, 525);  // collected
    look(true, 300, 525);
    look(false, 0, 1130);  // doubled, and a drop beside it
    look(false, 0, 1500);
    // The first gain fits the offer of 500 once. The second is 1130 - 525 = 605, which covers 300
    // twice, so 600 counts and the other 5 do not. The later rise to 1500 comes with no panel
    // before it and adds nothing.
    EXPECT_EQ(tally.counts().away_coins, 500 + 600);
}

}  // namespace
