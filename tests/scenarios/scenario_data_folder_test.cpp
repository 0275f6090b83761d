// What a start does to the files it finds in the data folder, through the real binary.
#include <fstream>

#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

TEST_F(ScenarioTest, AStartClearsTheTempFilesOfTheGamesOwnWritesOnly) {
    const struct {
        const char* name;
        bool removed;
    } files[] = {
        {"data.dat.tmp-1-1", true},   {"data.dat.bak.tmp-22-3", true},
        {"prefs.json.tmp-4-5", true}, {"important.txt.tmp-1-1", false},
        {"notes.tmp-1-1", false},
    };
    fs::create_directories(Path("data"));
    for (const auto& file : files) std::ofstream(Path("data") / file.name) << "x";

    const RunResult result = Run("--seconds 1 --data-dir '" + Path("data").string() + "'");
    ASSERT_EQ(result.exit_code, 0) << result.output;
    for (const auto& file : files) {
        EXPECT_EQ(fs::exists(Path("data") / file.name), !file.removed) << file.name;
    }
}

}  // namespace
}  // namespace scenario
