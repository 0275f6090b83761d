// The simulator run small: a few seeded casual games of a quarter hour, so a content change that
// breaks the early game fails here.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/scenarios/scenario_support.h"

namespace {

using scenario::RunResult;
namespace fs = std::filesystem;

// Drives the game binary's sim and run commands from outside and judges them by exit code, printed
// text and the files they leave, chiefly a runs.csv with one row per game minute and a summary.md.
// Sim plays a batch into a folder under Path and Rows splits the runs.csv found there, so Sim has
// to come first. Tests that check the header or the column count parse the file themselves. The
// last test forks the binary directly, because it needs the process id to kill it midway.
class SimSmoke : public scenario::ScenarioTest {
  protected:
    // The rows of a runs.csv, cells split, the header left out.
    std::vector<std::vector<std::string>> Rows(const std::string& out) const {
        std::istringstream csv(ReadText(Path(out) / "runs.csv"));
        std::vector<std::vector<std::string>> rows;
        std::string line;
        std::getline(csv, line);
        while (std::getline(csv, line)) {
            std::vector<std::string> cells;
            std::stringstream cells_in(line);
            // An empty cell in the middle is kept, but one after a trailing comma is lost: "a,b,"
            // gives two cells.
            for (std::string cell; std::getline(cells_in, cell, ',');) cells.push_back(cell);
            rows.push_back(cells);
        }
        return rows;
    }
    std::string Sim(const std::string& out, const std::string& arguments) const {
        const RunResult result =
            RunBinary("sim --jobs 2 --out '" + Path(out).string() + "' " + arguments);
        // This expectation does not stop the caller: after a failed run the test still goes on to
        // its file checks, with the output already printed here.
        EXPECT_EQ(result.exit_code, 0) << result.output;
        return result.output;
    }
};

TEST_F(SimSmoke, TheFirstBossFallsInEveryCasualRun) {
    const std::string output = Sim("out", "--policy casual --seeds 4 --minutes 15");
    EXPECT_NE(output.find("[4/4] casual seed"), std::string::npos) << output;
    std::istringstream csv(ReadText(Path("out") / "runs.csv"));
    std::string line;
    std::getline(csv, line);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; columns after these four may change.
    EXPECT_EQ(line.rfind("policy,seed,minute,level,", 0), 0u) << line;
    std::map<int, int> top_level, rows;
    while (std::getline(csv, line)) {
        std::vector<std::string> cells;
        std::stringstream cells_in(line);
        for (std::string cell; std::getline(cells_in, cell, ',');) cells.push_back(cell);
        // Has to be fatal, since the cells are indexed right below and a short row would be read
        // past its end.
        ASSERT_EQ(cells.size(), 24u) << line;
        const int seed = std::stoi(cells[1]);
        ++rows[seed];
        // A seed's entry starts at 0 and keeps the highest level of its rows, so the order of the
        // rows does not matter.
        top_level[seed] = std::max(top_level[seed], std::stoi(cells[3]));
    }
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& [seed, count] : rows) {
        EXPECT_EQ(count, 15) << "seed " << seed;
        EXPECT_GE(top_level[seed], 2) << "the first boss stood in the run of seed " << seed;
    }
    EXPECT_NE(ReadText(Path("out") / "summary.md").find("## casual: 4 runs of 15 game minutes"),
              std::string::npos);
    // A PNG file begins with one non-text byte and then the letters PNG, hence the three
    // characters from index 1.
    for (const char* plot : {"levels.png", "coins.png"})
        EXPECT_EQ(ReadText(Path("out") / plot).substr(1, 3), "PNG") << plot;
}

TEST_F(SimSmoke, DaysWithNightsBetweenGoOnOneRunAndShowTheEarningsWhileAway) {
    // Four minutes in days of two put the single night between minutes 2 and 3.
    Sim("nights", "--policy idle --seeds 1 --minutes 4 --day-minutes 2");
    std::istringstream csv(ReadText(Path("nights") / "runs.csv"));
    std::string line;
    std::getline(csv, line);
    EXPECT_NE(line.find(",boss_wins,away_coins,"), std::string::npos) << line;
    std::vector<int> minutes;
    std::vector<long long> away;
    while (std::getline(csv, line)) {
        std::vector<std::string> cells;
        std::stringstream cells_in(line);
        for (std::string cell; std::getline(cells_in, cell, ',');) cells.push_back(cell);
        ASSERT_EQ(cells.size(), 24u) << line;
        minutes.push_back(std::stoi(cells[2]));
        away.push_back(std::stoll(cells[16]));
    }
    EXPECT_EQ(minutes, (std::vector<int>{1, 2, 3, 4})) << "the second day goes on the minutes";
    ASSERT_EQ(away.size(), 4u);
    // Index 1 is minute 2, the last row before the night, and index 2 is minute 3, the first after
    // it.
    EXPECT_EQ(away[1], 0) << "nothing before the first night";
    EXPECT_GT(away[2], 0) << "the idle player collects the night's coins the next morning";
    EXPECT_NE(ReadText(Path("nights") / "summary.md").find("- earnings while away"),
              std::string::npos);
}

TEST_F(SimSmoke, TheSameSeedsGiveTheSameRows) {
    Sim("first", "--policy casual,expert --seeds 2 --minutes 2");
    Sim("second", "--policy casual,expert --seeds 2 --minutes 2");
    const std::string rows = ReadText(Path("first") / "runs.csv");
    // One header line, then 2 policies times 2 seeds times 2 minutes: 9 lines.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 1 + 2 * 2 * 2);
    // The whole text is compared, so the order of the rows must repeat too, even though Sim runs
    // with two jobs.
    EXPECT_EQ(rows, ReadText(Path("second") / "runs.csv"));
}

TEST_F(SimSmoke, TheBotsActionsAreInTheLogOneLineEach) {
    const auto dump = Path("dump.json");
    const RunResult result = RunBinary("run --headless --bot casual --seconds 60 --data-dir '" +
                                       Path("data").string() + "' --dump '" + dump.string() + "'");
    ASSERT_EQ(result.exit_code, 0) << result.output;
    const std::string text = ReadText(dump);
    // The escaped quotes belong to the search, so each text must stand in the dump as a complete
    // JSON string, not as part of a longer one.
    for (const char* line : {"\"bot: craft into Weapons\"", "\"bot: open a box in Weapons\"",
                             "\"bot: wear Weapons level 1 over 0\""})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(SimSmoke, AnUnknownPolicyIsRefused) {
    EXPECT_EQ(RunBinary("run --headless --bot lazy").exit_code, 2);
    // One unknown name refuses the whole list, even next to a known one.
    EXPECT_EQ(RunBinary("sim --policy casual,lazy --out '" + Path("x").string() + "'").exit_code,
              2);
}

TEST_F(SimSmoke, TheIdlePolicyWithTheAutomaticCallGainsLevels) {
    Sim("idle", "--policy idle --seeds 2 --minutes 40");
    const std::string summary = ReadText(Path("idle") / "summary.md");
    const std::string pace = "levels per game hour, median (10th-90th percentile): ";
    const size_t at = summary.find(pace);
    ASSERT_NE(at, std::string::npos) << summary;
    // stod reads the number right after the label and stops at the first character that cannot
    // belong to it, so the text that follows does no harm.
    EXPECT_GT(std::stod(summary.substr(at + pace.size())), 0.0) << summary;
}

TEST_F(SimSmoke, AFirstSeedOrASeedListChoosesTheSeedsAndEveryPlotNamesThem) {
    const struct {
        const char* arguments;
        std::set<std::string> seeds;
        const char* title;
    } cases[] = {
        {"--seeds 2 --first-seed 1000",
         {"1000", "1001"},
         "seeds 1000-1001, 1 game minutes, build "},
        {"--seed-list 7,3", {"7", "3"}, "seeds 7,3, 1 game minutes, build "},
    };
    // Both cases write to the same folder, so this also relies on the second run replacing the
    // rows of the first: a leftover 1000 would break the comparison with 3 and 7. The set ignores
    // order, while the title must keep the list as given, 7 before 3.
    for (const auto& c : cases) {
        Sim("seeds", std::string(c.arguments) + " --minutes 1");
        std::set<std::string> seeds;
        for (const auto& row : Rows("seeds")) seeds.insert(row.at(1));
        EXPECT_EQ(seeds, c.seeds) << c.arguments;
        const std::string plot = ReadText(Path("seeds") / "plot.gp");
        EXPECT_NE(plot.find(std::string("set title '") + c.title), std::string::npos) << plot;
        EXPECT_NE(ReadText(Path("seeds") / "summary.md").find(c.title), std::string::npos);
    }
}

TEST_F(SimSmoke, TwoTuningsRunSideBySideUnderTheirOwnNames) {
    const fs::path content = BRINDLEMOOR_CONTENT_DIR;
    // The same folder is given twice, the second time with a trailing slash, and the labels still
    // number the two by position.
    Sim("tunings",
        "--seeds 1 --minutes 1 --content-dir '" + content.string() + "," + content.string() + "/'");
    std::vector<std::string> labels;
    for (const auto& row : Rows("tunings")) labels.push_back(row.at(0));
    EXPECT_EQ(labels, (std::vector<std::string>{"casual@1", "casual@2"}));
    const std::string summary = ReadText(Path("tunings") / "summary.md");
    EXPECT_NE(summary.find("## casual@2: 1 runs"), std::string::npos) << summary;
}

// Old rows (without the later columns) of one seed that waits 35 minutes at level 40 and dies
// there: the report finds the stall far above the first levels and names the level worst.
TEST_F(SimSmoke, TheReportSumsUpEarlierRunsAndFindsAStallAtAnyLevel) {
    fs::create_directories(Path("old"));
    std::ofstream csv(Path("old") / "runs.csv");
    // These are 17 columns, against the 24 that the runs above write.
    csv << "policy,seed,minute,level,kills,deaths,coins,gems,weapon,armor,shield,trinket,"
           "gear_levels,skill_levels,boss_attempts,boss_wins,away_coins\n";
    for (int minute = 1; minute <= 50; ++minute) {
        // Minutes 1 to 10 climb from level 31 to 40, minutes 11 to 45 stay at 40, and the rest are
        // at 41. Deaths are a running total: 1 at minute 15, 7 at minute 45, and no more after.
        const int level = minute <= 10 ? 30 + minute : minute <= 45 ? 40 : 41;
        const int deaths = minute <= 10 ? 0 : minute <= 45 ? (minute - 10) / 5 : 7;
        csv << "casual,5," << minute << "," << level << ",0," << deaths
            << ",10,0,1,1,1,1,0,0,0,0,0\n";
    }
    // Closing flushes the rows to disk before the other process reads them.
    csv.close();
    const RunResult result = RunBinary("sim --report '" + Path("old").string() + "'");
    ASSERT_EQ(result.exit_code, 0) << result.output;
    const std::string summary = ReadText(Path("old") / "summary.md");
    // Level 40 shows in the rows of minutes 10 to 45, which makes 36, and the death total rises
    // from 0 to 7 across them.
    for (const char* line :
         {"at any level): 1\n  - seed 5: level 40 from minute 10 for 36 minutes\n",
          "- slowest levels (median minutes at the level): level 40 36.0, ",
          "- deadliest levels (median deaths at the level): level 40 7.0, "})
        EXPECT_NE(summary.find(line), std::string::npos) << line << "\n" << summary;
    EXPECT_EQ(ReadText(Path("old") / "level_minutes.png").substr(1, 3), "PNG");
}

// The run is killed in the middle of its game minutes: the rows of those before stay whole.
TEST_F(SimSmoke, AKilledRunKeepsTheRowsOfItsMinutes) {
    const fs::path rows = Path("rows.csv");
    // Both strings are made before the fork, so the child only passes on pointers that are already
    // valid.
    const std::string data = Path("data").string(), file = rows.string();
    const pid_t child = fork();
    if (child == 0) {
        execl(BRINDLEMOOR_BINARY, "brindlemoor", "run", "--headless", "--bot", "casual",
              "--seconds", "100000", "--data-dir", data.c_str(), "--rows", file.c_str(), nullptr);
        // Reached only if execl fails. _exit skips the exit handlers and destructors, which belong
        // to the parent's test run.
        _exit(127);
    }
    ASSERT_GT(child, 0);
    // The 100000 game seconds are over 1600 game minutes, meant to outlast these three real
    // seconds so that the kill lands mid-run.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // SIGKILL cannot be caught, so the process gets no chance to flush at the end: the file holds
    // just what was written out earlier.
    kill(child, SIGKILL);
    // Waits until the child is really gone, so nothing can still be writing when the rows are
    // read.
    waitpid(child, nullptr, 0);
    const std::string text = ReadText(rows);
    EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 2) << "a header and a minute";
    EXPECT_TRUE(!text.empty() && text.back() == '\n') << "no row is cut short";
}

}  // namespace
