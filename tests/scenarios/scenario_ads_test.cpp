// The advertisement options and the `ad` step through the real binary.
#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

class AdsScenarioTest : public ScenarioTest {};

TEST_F(AdsScenarioTest, AnAdStepWithNoAdvertisementOnScreenIsAStepErrorNamingTheStep) {
    const std::string script =
        WriteScript("ad.json", R"([{"wait": 2}, {"ad": "finish"}, {"wait": 1}])");
    // The same script runs once with local advertisements and once with them off, and both must
    // fail alike. Steps are counted from one, so with the wait as step 1 the message must name
    // step 2. The last wait is there to show that the run ends at the failed step.
    for (const char* ads : {"--ads local", "--ads off"}) {
        SCOPED_TRACE(ads);
        const RunResult result =
            Run(std::string(ads) + " --data-dir '" + Path("data").string() + "' " + script);
        EXPECT_EQ(result.exit_code, 2) << result.output;
        EXPECT_NE(result.output.find("script step 2: no advertisement on screen"),
                  std::string::npos)
            << result.output;
    }
}

TEST_F(AdsScenarioTest, BadAdvertisementOptionsAndAnswersAreRefusedBeforeTheGameStarts) {
    struct Case {
        std::string arguments, message;
    };
    // Each row is a command line and a part of the message it must give. The last row's script
    // file is written while this array is built, so it exists before the loop runs.
    const Case cases[] = {
        {"--ads elsewhere", "--ads"},
        {"--ads local --ad-load-seconds -1", "--ad-load-seconds"},
        {WriteScript("bad.json", R"([{"ad": "later"}])"), "script step 1: bad value for 'ad'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.exit_code, 2) << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
}

}  // namespace
}  // namespace scenario
