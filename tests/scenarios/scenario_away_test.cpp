// Whole-game runs of the earnings while away: the start after an absence (`--away`), Collect
// and the doubling advertisement, the absences that earn nothing, a pause that earns, and the
// kills toward the boss kept over a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/scenarios/scenario_support.h"

namespace {

using scenario::Json;
using scenario::ScenarioTest;
namespace fs = scenario::fs;

// A level-1 save stamped at a time of the game's own clock.
constexpr const char* kStamped = R"({"level_process":1,"last_save_time":1798800000})";

// Each test reads its results from the dumps its steps name, not only from the one a run returns.
// A later run with the same steps writes the same names again, so values needed for a comparison
// are copied out before the next run starts.
class AwayScenario : public ScenarioTest {
  protected:
    // Plays `steps` from a data folder that holds nothing but `save`, so no run inherits progress
    // from the one before. `extra` is appended to the command line as it stands and may be empty.
    Json PlayFromSave(const std::string& save, const Json& steps, const std::string& extra) {
        fs::remove_all(Path("data"));
        fs::create_directories(Path("data"));
        // The unnamed stream is closed at the end of this statement, so the whole save is on disk
        // before the game starts.
        std::ofstream(Path("data") / "data.dat") << save;
        return RunAndDump(WriteScript("script.json", steps.dump()) + " --seed 4 " + extra);
    }
    static int Coins(const Json& dump) { return dump.at("user_data").at("Coin").get<int>(); }
};

TEST_F(AwayScenario, AStartAfterAnAbsenceOffersItsCoinsUpToTheCapAndCollectGrantsThem) {
    const Json steps = Steps(
        {Wait(2), Dump("offered.json"), Click("InteractCollectAway"), Dump("collected.json")});
    PlayFromSave(kStamped, steps, "--away 3600");
    const Json hour = Dumped("offered.json");
    ASSERT_EQ(hour["away"]["shown"], true);
    // The start comes a moment after the absence: the loading's seconds count too.
    EXPECT_GE(hour["away"]["seconds"].get<int>(), 3600);
    EXPECT_LT(hour["away"]["seconds"].get<int>(), 3610);
    // Whole coins, so up to one coin of rounding here grows eightfold when scaled to the capped
    // absence below. With the longer run's own rounding that makes nine, the tolerance used there.
    const int hour_coins = hour["away"]["coins"].get<int>();
    EXPECT_GT(hour_coins, 0);
    const Json collected = Dumped("collected.json");
    EXPECT_EQ(collected["away"]["shown"], false);
    EXPECT_EQ(collected["away"]["coins"], 0);
    EXPECT_EQ(Coins(collected), Coins(hour) + hour_coins);

    // 100000 seconds is well past the cap of 8 * 3600 = 28800, so the loading time no longer shows
    // and the seconds can be compared exactly.
    PlayFromSave(kStamped, steps, "--away 100000");
    const Json night = Dumped("offered.json");
    ASSERT_EQ(night["away"]["shown"], true);
    EXPECT_EQ(night["away"]["seconds"], 28800) << "capped at 8 hours";
    // The same rate: eight hours earn eight times the hour, to the coin's rounding.
    EXPECT_NEAR(night["away"]["coins"].get<double>(),
                hour_coins * 28800.0 / hour["away"]["seconds"].get<double>(), 9.0);
    EXPECT_EQ(Coins(Dumped("collected.json")), Coins(night) + night["away"]["coins"].get<int>());
}

TEST_F(AwayScenario, TheAdvertisementDoublesTheCoinsWhenWatchedAndGivesNothingWhenSkipped) {
    // One run covers both endings: the skip must leave the offer open, or the second click on the
    // doubling button would have nothing to act on.
    const Json steps = Steps({Wait(2),
                              Click("UserAnswerNo"),
                              Wait(2),
                              Dump("offered.json"),
                              Click("InteractDoubleAway"),
                              {{"ad", "skip"}},
                              Dump("skipped.json"),
                              Wait(2),
                              Click("InteractDoubleAway"),
                              {{"ad", "finish"}},
                              Dump("doubled.json")});
    PlayFromSave(kStamped, steps, "--ads local --away 7200");
    const Json offered = Dumped("offered.json");
    ASSERT_EQ(offered["away"]["shown"], true);
    const int coins = offered["away"]["coins"].get<int>();
    const Json skipped = Dumped("skipped.json");
    // Compares the whole object, so the offer's seconds and coins must stand as well as its being
    // shown.
    EXPECT_EQ(skipped["away"], offered["away"]) << "a skipped advertisement leaves the offer";
    EXPECT_EQ(Coins(skipped), Coins(offered));
    const Json doubled = Dumped("doubled.json");
    EXPECT_EQ(doubled["ads"]["prize"], "away");
    EXPECT_EQ(doubled["away"]["shown"], false);
    // Twice the offer in all, not twice on top of it: an offer of 50 raises the balance by 100.
    EXPECT_EQ(Coins(doubled), Coins(offered) + 2 * coins);
}

TEST_F(AwayScenario, NoTimeInTheSaveAClockSetBackOrAShortAbsenceEarnsNothing) {
    struct Case {
        const char* save;
        const char* away;
        const char* why;
    };
    // The first two cases use an hour's absence, which earns with a good stamp, so only the stamp
    // can be what stops it. In the last, 200 seconds stay under the 300 needed even with a few
    // seconds of loading.
    const Case cases[] = {
        {R"({"level_process":1})", "--away 3600", "a save without its time"},
        {R"({"level_process":1,"last_save_time":-5})", "--away 3600", "a time before 1970"},
        {kStamped, "--away -600", "a clock set back"},
        {kStamped, "--away 200", "under 5 minutes"},
    };
    for (const Case& c : cases) {
        const Json dump = PlayFromSave(c.save, Steps({Wait(3)}), c.away);
        EXPECT_EQ(dump["away"]["shown"], false) << c.why;
        EXPECT_EQ(dump["away"]["coins"], 0) << c.why;
    }
}

TEST_F(AwayScenario, APauseOfFiveMinutesOrMoreEarnsAndAShorterOneDoesNot) {
    // Waits between the pause and the return count as absence: 100 seconds fall short of the 300
    // needed, 400 pass it.
    const Json steps = Steps({Wait(2),
                              {{"pause", true}},
                              Wait(100),
                              {{"pause", false}},
                              Dump("short.json"),
                              {{"pause", true}},
                              Wait(400),
                              {{"pause", false}},
                              Dump("long.json")});
    // With no stamp in the save and no `--away`, the start itself offers nothing, so an offer can
    // only come from a pause.
    PlayFromSave(R"({"level_process":1})", steps, "");
    EXPECT_EQ(Dumped("short.json")["away"]["shown"], false);
    const Json back = Dumped("long.json");
    EXPECT_EQ(back["away"]["shown"], true);
    EXPECT_GE(back["away"]["seconds"].get<int>(), 400);
    // The upper bound also shows that the earlier 100 seconds are not carried over, which would
    // give about 500.
    EXPECT_LT(back["away"]["seconds"].get<int>(), 402);
}

TEST_F(AwayScenario, ARestartGoesOnFromAFullQuotaWithTheBossButtonUp) {
    // The pause after the long wait saves the full count, which the restart below depends on.
    const Json reach =
        Steps({Wait(200), {{"pause", true}}, {{"pause", false}}, Dump("quota.json")});
    PlayFromSave(R"({"level_process":1})", reach, "");
    const Json quota = Dumped("quota.json");
    ASSERT_EQ(quota["battle"]["number_enemy_killed"], 14);
    // The battle's own count and the one in the player's data must agree, since the restart has
    // only saved data to go on from.
    EXPECT_EQ(quota["user_data"]["number_enemy_killed"], 14);

    // Runs directly, because PlayFromSave would wipe the folder and with it the save under test.
    const Json restarted = RunAndDump("--seconds 3 --seed 4");
    EXPECT_EQ(restarted["battle"]["number_enemy_killed"], 14);
    EXPECT_EQ(restarted["battle"]["boss_notice"], true);
    EXPECT_EQ(restarted["ui"]["kill_label"], "14/14");

    // A save from before the count was kept starts at 0; a count past the quota is the quota.
    EXPECT_EQ(PlayFromSave(R"({"level_process":1})", Steps({Wait(3)}),
                           "")["battle"]["number_enemy_killed"],
              0);
    EXPECT_EQ(PlayFromSave(R"({"level_process":1,"number_enemy_killed":99})", Steps({Wait(3)}),
                           "")["battle"]["number_enemy_killed"],
              14);
}

}  // namespace
