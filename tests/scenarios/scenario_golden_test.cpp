// Seeded runs against the files they gave when they were recorded: dumps and the save, byte for
// byte. A change that should leave the game as it plays (a reshaping, a speed-up) keeps them;
// one that changes the game on purpose records them again with
//   BRINDLEMOOR_RECORD_GOLDEN=1 ctest --preset debug -R GoldenRun
// and the difference is read in the commit.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

struct GoldenRun {
    std::string name;
    std::string arguments;  // besides the data folder, the script and the final dump
    std::string save;       // the save the run starts from; empty for a new game
    Json steps;             // dump steps name their file relative to the run's folder
};

// The first start's advertising question, answered so that the taps after it reach the game.
Json AnswerTheQuestion() {
    return Json::array({{{"wait", 8}}, {{"click", "UserAnswerNo"}}});
}

Json Then(Json steps, std::initializer_list<Json> more) {
    for (const Json& step : more) steps.push_back(step);
    return steps;
}

std::vector<GoldenRun> Runs() {
    Json fall =
        Then(AnswerTheQuestion(),
             {{{"wait", 200}}, {{"dump", "quota.json"}}, {{"click", "InteractReleaseBoss"}}});
    for (int second = 5; second <= 90; second += 5)
        fall = Then(fall, {{{"wait", 5}}, {{"dump", "fight_" + std::to_string(second) + ".json"}}});
    return {
        {"idle_hour", "--ads off --no-tutorial --seed 5 --seconds 3600", "", Json::array()},
        {"casual_bot", "--ads local --seed 7 --bot casual --seconds 900", "", Json::array()},
        {"expert_bot", "--ads local --seed 3 --bot expert --seconds 900", "", Json::array()},
        {"shop_and_prizes", "--ads local --no-tutorial --seed 2", "",
         Then(AnswerTheQuestion(), {{{"click", "InteractShop"}},
                                    {{"click", "InteractAdCoinPack_0"}},
                                    {{"ad", "finish"}},
                                    {{"wait", 3}},
                                    {{"click", "InteractAdDiamondPack_0"}},
                                    {{"ad", "finish"}},
                                    {{"wait", 3}},
                                    {{"click", "InteractAdDiamondPack_1"}},
                                    {{"ad", "skip"}},
                                    {{"wait", 3}},
                                    {{"dump", "watched.json"}},
                                    {{"click", "InteractBuyCoinPack_0"}},
                                    {{"wait", 3}},
                                    {{"click", "InteractCloseShop"}},
                                    {{"click", "InteractSkills"}},
                                    {{"click", "InteractBuySkill_IncreaseDamage"}},
                                    {{"wait", 2}},
                                    {{"click", "InteractCloseSkills"}},
                                    {{"click", "InteractGears"}},
                                    {{"click", "InteractBuyGear_IncreaseSlotWeapon"}},
                                    {{"wait", 2}},
                                    {{"click", "InteractCloseGears"}},
                                    {{"click", "InteractBoost"}},
                                    {{"click", "InteractFreeBoost_IncreaseGold"}},
                                    {{"ad", "finish"}},
                                    {{"click", "InteractBuyBoost_IncreaseDef"}},
                                    {{"wait", 2}},
                                    {{"dump", "bought.json"}},
                                    {{"wait", 30}}})},
        {"boss_fall", "--ads local --no-tutorial --seed 3",
         R"({"Coin":0,"Diamond":0,"last_id_char_played":1,"level_process":2})", fall},
    };
}

class GoldenRunScenario : public ScenarioTest, public testing::WithParamInterface<GoldenRun> {};

TEST_P(GoldenRunScenario, GivesTheRecordedDumpsAndSave) {
    const GoldenRun& run = GetParam();
    const fs::path data = Path("data");
    fs::create_directories(data);
    if (!run.save.empty()) std::ofstream(data / "data.dat") << run.save;

    // Dump steps write into the run's folder, so the files keep their names wherever it is.
    Json steps = run.steps;
    for (Json& step : steps)
        if (step.contains("dump")) step["dump"] = Path(step["dump"].get<std::string>()).string();
    options_.clear();
    const RunResult result =
        Run("--data-dir '" + data.string() + "' --dump '" + Path("end.json").string() + "' " +
            WriteScript("script.json", steps.dump()) + " " + run.arguments);
    ASSERT_EQ(result.exit_code, 0) << result.output;

    std::vector<std::string> files = {"end.json"};
    for (const Json& step : run.steps)
        if (step.contains("dump")) files.push_back(step["dump"].get<std::string>());
    const fs::path golden = fs::path(BRINDLEMOOR_TESTS_DIR) / "scenarios" / "golden" / run.name;
    const bool record = std::getenv("BRINDLEMOOR_RECORD_GOLDEN") != nullptr;
    if (record) fs::create_directories(golden);
    files.push_back("data.dat");
    for (const std::string& file : files) {
        SCOPED_TRACE(run.name + "/" + file);
        const std::string played = ReadText(file == "data.dat" ? data / file : Path(file));
        ASSERT_FALSE(played.empty());
        if (record) {
            std::ofstream(golden / file, std::ios::binary) << played;
            continue;
        }
        const std::string recorded = ReadText(golden / file);
        ASSERT_FALSE(recorded.empty()) << "nothing recorded: see the top of this file";
        EXPECT_TRUE(played == recorded) << "the run differs from what was recorded";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, GoldenRunScenario, testing::ValuesIn(Runs()),
                         [](const testing::TestParamInfo<GoldenRun>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace scenario
