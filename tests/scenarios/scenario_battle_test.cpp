// Whole-game runs through `brindlemoor run --headless`: a new game's battle, the kill quota,
// calling and beating the boss, the save carried into the next run, and refused input.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct RunResult {
    int exit_code = -1;
    std::string output;  // standard output and error together
};

class ScenarioTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("brindlemoor-scenario-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Path(const std::string& name) const { return dir_ / name; }

    RunResult Run(const std::string& arguments) const {
        const std::string command =
            std::string("'") + BRINDLEMOOR_BINARY + "' run --headless " + arguments + " 2>&1";
        RunResult result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return result;
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
        const int status = ::pclose(pipe);
        result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    // A run over this test's data folder that ends with a dump, read back.
    Json RunAndDump(const std::string& arguments, const std::string& dump = "dump.json") const {
        const RunResult result = Run("--data-dir '" + Path("data").string() + "' --dump '" +
                                     Path(dump).string() + "' " + arguments);
        EXPECT_EQ(result.exit_code, 0) << result.output;
        return ReadJson(Path(dump));
    }

    std::string WriteScript(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
        return "--script '" + Path(name).string() + "'";
    }

    static Json ReadJson(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return Json::parse(text.str(), nullptr, false);
    }

    fs::path dir_;
};

TEST_F(ScenarioTest, NewGameReachesTheBattleAndKills) {
    const Json dump = RunAndDump("--seconds 40 --seed 3");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"], "3.Scene-Dev");
    EXPECT_FALSE(dump["hero"].is_null());
    EXPECT_GT(dump["battle"]["number_enemy_killed"].get<int>(), 0);
    EXPECT_EQ(dump["battle"]["level"], 1);
    EXPECT_EQ(dump["ui"]["coins_shown"], dump["user_data"]["Coin"]);
    const auto& sounds = dump["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Fx_Dead"), sounds.end());
}

// The player's path: fill the quota, call the boss, beat it, and find the level in the save and
// in the next run.
TEST_F(ScenarioTest, BossCallRaisesTheLevelAndTheNextRunContinues) {
    const std::string script = WriteScript("boss.json", R"([
        {"wait": 150},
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
    EXPECT_FALSE(boss["battle"]["boss_notice"]);
    const auto& sounds = boss["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Fx_Notice_Boss"), sounds.end());

    EXPECT_EQ(last["battle"]["level"], 2);
    EXPECT_EQ(last["user_data"]["level_process"], 2);
    const Json save = ReadJson(Path("data") / "data.dat");
    EXPECT_EQ(save["level_process"], 2);

    const Json next = RunAndDump("--seconds 3", "next.json");
    EXPECT_EQ(next["battle"]["level"], 2);
    EXPECT_EQ(next["ui"]["level_label"], "Lv.<color=#FFFDAE>2</color>");
}

TEST_F(ScenarioTest, BadInputExitsTwoNamingIt) {
    const RunResult option = Run("--data-dir '" + Path("data").string() + "' --bogus 1");
    EXPECT_EQ(option.exit_code, 2);
    EXPECT_NE(option.output.find("--bogus"), std::string::npos) << option.output;

    const std::string script = WriteScript("bad.json", R"([{"wait": 1}, {"jump": 3}])");
    const RunResult step = Run("--data-dir '" + Path("data").string() + "' " + script);
    EXPECT_EQ(step.exit_code, 2);
    EXPECT_NE(step.output.find("script step 2"), std::string::npos) << step.output;
    EXPECT_NE(step.output.find("jump"), std::string::npos) << step.output;
    EXPECT_FALSE(fs::exists(Path("data") / "data.dat"));
}

}  // namespace
