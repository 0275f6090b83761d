// Busy play checked at every game minute (`run --check-invariants`): balances, tab counts and
// saved lists, and after the first hour the memory. Five game minutes here; `./dev soak` sets
// BRINDLEMOOR_SOAK_SECONDS to a whole game day.
#include <random>
#include <string>

#include "tests/scenarios/busy_script.h"
#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

constexpr int kDefaultSeconds = 300;
// Game seconds between the rounds of the busy script, each of which saves.
constexpr double kRoundWait = 10;

TEST_F(ScenarioTest, BusyPlayKeepsEveryInvariantAtEveryGameMinute) {
    const int seconds = PositiveFromEnvironment("BRINDLEMOOR_SOAK_SECONDS", kDefaultSeconds);
    std::mt19937 random(7);
    const std::string script =
        WriteScript("busy.json", BusyScript(random, static_cast<int>(seconds / kRoundWait)));
    const RunResult result =
        Run("--data-dir '" + Path("data").string() + "' --check-invariants --seconds " +
            std::to_string(seconds) + " " + script);
    EXPECT_EQ(result.exit_code, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

}  // namespace
}  // namespace scenario
