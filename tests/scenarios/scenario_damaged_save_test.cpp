// A hand-edited save through the real binary: out-of-range numbers are read as the data says and
// the battle goes on, with one log line for each mend.
#include <algorithm>
#include <fstream>

#include "tests/scenarios/scenario_support.h"

namespace {

using scenario::Json;
using scenario::ScenarioTest;

// Looks for the part anywhere in a line, so text around it does not matter. An entry that is not a
// string would throw.
bool LogHas(const Json& dump, const std::string& part) {
    const auto& log = dump["log"];
    return std::any_of(log.begin(), log.end(), [&](const Json& line) {
        return line.get<std::string>().find(part) != std::string::npos;
    });
}

TEST_F(ScenarioTest, ADamagedSaveIsReadAsTheDataSaysAndTheBattleGoesOn) {
    // An ofstream does not create folders and fails without a word, so the folder has to be there
    // first.
    scenario::fs::create_directories(Path("data"));
    // The coins start 7 below the largest 32-bit int, 2147483647, so a few drops reach it. The
    // temporary stream closes at the end of this statement, which puts the whole file on disk
    // before the game starts.
    std::ofstream(Path("data") / "data.dat")
        << R"({"Coin":2147483640,"Diamond":0,"last_id_char_played":9,"level_process":-5,)"
           R"("player_skill_data":[{"id":7,"level":1,"value":-1},{"id":99,"level":3,"value":5}]})";
    const Json dump = RunAndDump("--seconds 40 --seed 3");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["battle"]["level"], 1);
    EXPECT_GT(dump["battle"]["number_enemy_killed"].get<int>(), 0) << "the hero strikes";
    EXPECT_GT(dump["battle"]["enemy"]["max_hp"].get<int>(), 0);
    EXPECT_EQ(dump["user_data"]["Coin"], 2147483647) << "the drops stop at the top";
    EXPECT_EQ(dump["user_data"]["last_id_char_played"], 1);
    // Two skills went in and one may remain: 99 is dropped and 7 is kept. The assertion guards the
    // index on the next line, which must not reach past the end.
    ASSERT_EQ(dump["user_data"]["player_skill_data"].size(), 1u);
    EXPECT_EQ(dump["user_data"]["player_skill_data"][0]["id"], 7);
    EXPECT_GT(dump["hero"]["stats"]["SPD"].get<double>(), 1.0);
    EXPECT_TRUE(LogHas(dump, "level_process -5 read as 1")) << dump["log"];
    EXPECT_TRUE(LogHas(dump, "unknown hero 9")) << dump["log"];
    EXPECT_TRUE(LogHas(dump, "balance reached its largest value")) << dump["log"];
}

}  // namespace
