// The simulator run small: two seeded casual games of a quarter hour, so a content change that
// breaks the early game fails here (the first boss falls at the third minute; more seeds only
// repeat that under the sanitizers).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenarios/scenario_support.h"

namespace {

using scenario::RunResult;

class SimSmoke : public scenario::ScenarioTest {
  protected:
    std::string Sim(const std::string& out, const std::string& arguments) const {
        const RunResult result =
            RunBinary("sim --jobs 2 --out '" + Path(out).string() + "' " + arguments);
        EXPECT_EQ(result.exit_code, 0) << result.output;
        return result.output;
    }
};

TEST_F(SimSmoke, TheFirstBossFallsInEveryCasualRun) {
    const std::string output = Sim("out", "--policy casual --seeds 2 --minutes 15");
    EXPECT_NE(output.find("[2/2] casual seed"), std::string::npos) << output;
    std::istringstream csv(ReadText(Path("out") / "runs.csv"));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line.rfind("policy,seed,minute,level,", 0), 0u) << line;
    std::map<int, int> top_level, rows;
    while (std::getline(csv, line)) {
        std::vector<std::string> cells;
        std::stringstream cells_in(line);
        for (std::string cell; std::getline(cells_in, cell, ',');) cells.push_back(cell);
        ASSERT_EQ(cells.size(), 16u) << line;
        const int seed = std::stoi(cells[1]);
        ++rows[seed];
        top_level[seed] = std::max(top_level[seed], std::stoi(cells[3]));
    }
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& [seed, count] : rows) {
        EXPECT_EQ(count, 15) << "seed " << seed;
        EXPECT_GE(top_level[seed], 2) << "the first boss stood in the run of seed " << seed;
    }
    EXPECT_NE(ReadText(Path("out") / "summary.md").find("## casual: 2 runs of 15 game minutes"),
              std::string::npos);
    for (const char* plot : {"levels.png", "coins.png"})
        EXPECT_EQ(ReadText(Path("out") / plot).substr(1, 3), "PNG") << plot;
}

TEST_F(SimSmoke, TheSameSeedsGiveTheSameRows) {
    Sim("first", "--policy casual,expert --seeds 2 --minutes 1");
    Sim("second", "--policy casual,expert --seeds 2 --minutes 1");
    const std::string rows = ReadText(Path("first") / "runs.csv");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 1 + 2 * 2);
    EXPECT_EQ(rows, ReadText(Path("second") / "runs.csv"));
}

TEST_F(SimSmoke, TheBotsActionsAreInTheLogOneLineEach) {
    const auto dump = Path("dump.json");
    const RunResult result = RunBinary("run --headless --bot casual --seconds 60 --data-dir '" +
                                       Path("data").string() + "' --dump '" + dump.string() + "'");
    ASSERT_EQ(result.exit_code, 0) << result.output;
    const std::string text = ReadText(dump);
    for (const char* line : {"\"bot: craft into Weapons\"", "\"bot: open a box in Weapons\"",
                             "\"bot: wear Weapons level 1 over 0\""})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(SimSmoke, AnUnknownPolicyIsRefused) {
    EXPECT_EQ(RunBinary("run --headless --bot lazy").exit_code, 2);
    EXPECT_EQ(RunBinary("sim --policy casual,lazy --out '" + Path("x").string() + "'").exit_code,
              2);
}

}  // namespace
