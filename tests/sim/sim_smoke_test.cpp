// The simulator run small: a few seeded casual games of a quarter hour, so a content change that
// breaks the early game fails here.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class SimSmoke : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("brindlemoor-sim-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Exit code and output of the game's command line.
    std::pair<int, std::string> Game(const std::string& arguments) const {
        const std::string command =
            std::string("'") + BRINDLEMOOR_BINARY + "' " + arguments + " 2>&1";
        std::string output;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return {-1, ""};
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
        const int status = ::pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }
    std::string Sim(const std::string& out, const std::string& arguments) const {
        const auto [code, output] =
            Game("sim --jobs 2 --out '" + (dir_ / out).string() + "' " + arguments);
        EXPECT_EQ(code, 0) << output;
        return output;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
};

TEST_F(SimSmoke, TheFirstBossFallsInEveryCasualRun) {
    const std::string output = Sim("out", "--policy casual --seeds 4 --minutes 15");
    EXPECT_NE(output.find("[4/4] casual seed"), std::string::npos) << output;
    std::istringstream csv(Read(dir_ / "out" / "runs.csv"));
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
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& [seed, count] : rows) {
        EXPECT_EQ(count, 15) << "seed " << seed;
        EXPECT_GE(top_level[seed], 2) << "the first boss stood in the run of seed " << seed;
    }
    EXPECT_NE(Read(dir_ / "out" / "summary.md").find("## casual: 4 runs of 15 game minutes"),
              std::string::npos);
    for (const char* plot : {"levels.png", "coins.png"})
        EXPECT_EQ(Read(dir_ / "out" / plot).substr(1, 3), "PNG") << plot;
}

TEST_F(SimSmoke, TheSameSeedsGiveTheSameRows) {
    Sim("first", "--policy casual,expert --seeds 2 --minutes 2");
    Sim("second", "--policy casual,expert --seeds 2 --minutes 2");
    const std::string rows = Read(dir_ / "first" / "runs.csv");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 1 + 2 * 2 * 2);
    EXPECT_EQ(rows, Read(dir_ / "second" / "runs.csv"));
}

TEST_F(SimSmoke, TheBotsActionsAreInTheLogOneLineEach) {
    const fs::path dump = dir_ / "dump.json";
    const auto [code, output] = Game("run --headless --bot casual --seconds 60 --data-dir '" +
                                     (dir_ / "data").string() + "' --dump '" + dump.string() + "'");
    ASSERT_EQ(code, 0) << output;
    const std::string text = Read(dump);
    for (const char* line : {"\"bot: craft into Weapons\"", "\"bot: open a box in Weapons\"",
                             "\"bot: wear Weapons level 1 over 0\""})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(SimSmoke, AnUnknownPolicyIsRefused) {
    EXPECT_EQ(Game("run --headless --bot lazy").first, 2);
    EXPECT_EQ(Game("sim --policy casual,lazy --out '" + (dir_ / "x").string() + "'").first, 2);
}

}  // namespace
