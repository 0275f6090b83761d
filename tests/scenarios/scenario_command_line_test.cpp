// What the command line tells a player before any game starts, and the headless run without its
// flag spelled out.
#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

TEST_F(ScenarioTest, VersionPrintsTheGameAndItsVersion) {
    const RunResult result = RunBinary("--version");
    EXPECT_EQ(result.exit_code, 0) << result.output;
    EXPECT_EQ(result.output, std::string("brindlemoor ") + BRINDLEMOOR_VERSION + "\n");
}

TEST_F(ScenarioTest, HelpSaysWhereTheSaveLives) {
    const RunResult result = RunBinary("--help");
    EXPECT_EQ(result.exit_code, 0) << result.output;
    EXPECT_NE(result.output.find("$BRINDLEMOOR_DATA_DIR"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("~/.local/share/brindlemoor/"), std::string::npos)
        << result.output;
}

TEST_F(ScenarioTest, RunIsHeadlessWithoutTheFlag) {
    const RunResult result =
        RunBinary("run --ads off --no-tutorial --seconds 1 --data-dir '" + Path("data").string() +
                  "' --dump '" + Path("dump.json").string() + "'");
    ASSERT_EQ(result.exit_code, 0) << result.output;
    EXPECT_NEAR(ReadJson(Path("dump.json"))["time"].get<double>(), 1.0, 0.02);
}

}  // namespace
}  // namespace scenario
