// Whole-game runs through `brindlemoor run --headless`: a new game's battle, the kill quota,
// calling and beating the boss, the save carried into the next run, and refused input.
#include <algorithm>

#include "tests/scenarios/scenario_support.h"

namespace {

namespace fs = scenario::fs;
using scenario::Json;
using scenario::RunResult;
using scenario::ScenarioTest;

TEST_F(ScenarioTest, NewGameReachesTheBattleAndKills) {
    const Json dump = RunAndDump("--seconds 40 --seed 3");
    // An assertion, not an expectation: indexing a const Json by key throws when it is not an
    // object, so the checks below need a real dump.
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"], "3.Scene-Dev");
    EXPECT_FALSE(dump["hero"].is_null());
    EXPECT_GT(dump["battle"]["number_enemy_killed"].get<int>(), 0);
    EXPECT_EQ(dump["battle"]["level"], 1);
    // Compared within the one dump, so the test holds for whatever number of coins the kills gave.
    EXPECT_EQ(dump["ui"]["coins_shown"], dump["user_data"]["Coin"]);
    const auto& sounds = dump["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Fx_Dead"), sounds.end());
}

// The player's path: fill the quota, call the boss, beat it, and find the level in the save and
// in the next run.
TEST_F(ScenarioTest, BossCallRaisesTheLevelAndTheNextRunContinues) {
    // One run is looked at three times: at 180 game seconds, just before the call; at 188, with
    // the boss called; and at 268, in the dump that RunAndDump returns. The raw string is broken
    // off around each path to splice it in.
    const std::string script = WriteScript("boss.json", R"([
        {"wait": 180},
        {"dump": ")" + Path("quota.json").string() + R"("},
        {"click": "InteractReleaseBoss"},
        {"wait": 8},
        {"dump": ")" + Path("boss.json.dump").string() + R"("},
        {"wait": 80}
    ])");
    const Json last = RunAndDump(script + " --seed 5");

    const Json quota = ReadJson(Path("quota.json"));
    EXPECT_EQ(quota["battle"]["number_enemy_killed"], quota["battle"]["max_enemy_each_lvl"]);
    EXPECT_TRUE(quota["battle"]["boss_notice"]);

    const Json boss = ReadJson(Path("boss.json.dump"));
    // The notice was up in the dump before the click, so finding it gone here shows that the click
    // was taken.
    EXPECT_FALSE(boss["battle"]["boss_notice"]);
    const auto& sounds = boss["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Fx_Notice_Boss"), sounds.end());

    // The new level must agree in three places: the battle, the user data in memory and the file
    // on disk.
    EXPECT_EQ(last["battle"]["level"], 2);
    EXPECT_EQ(last["user_data"]["level_process"], 2);
    const Json save = ReadJson(Path("data") / "data.dat");
    EXPECT_EQ(save["level_process"], 2);

    // Three seconds are far too few to fill a quota and beat a boss, so a level of 2 here can only
    // come from the save.
    const Json next = RunAndDump("--seconds 3", "next.json");
    EXPECT_EQ(next["battle"]["level"], 2);
    EXPECT_EQ(next["ui"]["level_label"], "Lv.<color=#FFFDAE>2</color>");
}

TEST_F(ScenarioTest, BadInputExitsTwoNamingIt) {
    const RunResult option = Run("--data-dir '" + Path("data").string() + "' --bogus 1");
    EXPECT_EQ(option.exit_code, 2);
    EXPECT_NE(option.output.find("--bogus"), std::string::npos) << option.output;

    // The bad step stands second, behind a good one, so the message must count steps from one and
    // name the unknown word.
    const std::string script = WriteScript("bad.json", R"([{"wait": 1}, {"jump": 3}])");
    const RunResult step = Run("--data-dir '" + Path("data").string() + "' " + script);
    EXPECT_EQ(step.exit_code, 2);
    EXPECT_NE(step.output.find("script step 2"), std::string::npos) << step.output;
    EXPECT_NE(step.output.find("jump"), std::string::npos) << step.output;
    // Checked after both refusals, so neither run may have left a save in the folder they share.
    EXPECT_FALSE(fs::exists(Path("data") / "data.dat"));
}

}  // namespace
