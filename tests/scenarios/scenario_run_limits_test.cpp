// What a headless run refuses before it starts, what it reports when it cannot write, and that
// --seconds is game seconds at every step it accepts.
#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

struct Refused {
    const char* name;
    const char* arguments;  // empty: the script alone
    const char* script;     // empty: no script
    const char* named;      // what the message must name
};

class RefusedRun : public ScenarioTest, public testing::WithParamInterface<Refused> {};

TEST_P(RefusedRun, ExitsTwoNamingItAndChangesNothing) {
    const Refused& run = GetParam();
    std::string arguments = "--data-dir '" + Path("data").string() + "' " + run.arguments;
    if (*run.script) arguments += " " + WriteScript("script.json", run.script);
    const RunResult result = Run(arguments);
    EXPECT_EQ(result.exit_code, 2) << result.output;
    EXPECT_NE(result.output.find(run.named), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(Path("data") / "data.dat"));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RefusedRun,
    testing::Values(
        Refused{"SecondsPastCount", "--seconds 2e17", "", "--seconds"},
        Refused{"SecondsPastFloat", "--seconds 1e39", "", "--seconds"},
        Refused{"DtNotANumber", "--dt nan", "", "--dt"},
        Refused{"DtInfinite", "--dt inf", "", "--dt"},
        Refused{"DtAboveLongestFrame", "--dt 0.5", "", "--dt"},
        // Numbers are decimals, and finite.
        Refused{"SecondsHexadecimal", "--seconds 0x10", "", "--seconds"},
        Refused{"SecondsHexadecimalFloat", "--seconds 0x1p4", "", "--seconds"},
        Refused{"SecondsSpaced", "--seconds ' 16'", "", "--seconds"},
        Refused{"DtHexadecimal", "--dt 0x0.04", "", "--dt"},
        Refused{"SeedHexadecimal", "--seed 0x10", "", "--seed"},
        Refused{"AdLoadNotANumber", "--ad-load-seconds nan", "", "--ad-load-seconds"},
        Refused{"AdLoadNegativeNotANumber", "--ad-load-seconds -nan", "", "--ad-load-seconds"},
        Refused{"AdLoadInfinite", "--ad-load-seconds inf", "", "--ad-load-seconds"},
        Refused{"AdLoadInfinity", "--ad-load-seconds infinity", "", "--ad-load-seconds"},
        Refused{"AdLoadHexadecimal", "--ad-load-seconds 0x1", "", "--ad-load-seconds"},
        Refused{"WaitPastCount", "", R"([{"wait": 35791395}])", "script step 1"},
        Refused{"WaitFarPastCount", "", R"([{"wait": 1}, {"wait": 1e12}])", "script step 2"},
        Refused{"DragPastCount", "",
                R"([{"drag": {"from": [0, 0], "to": [1, 1], "seconds": 1e9}}])", "script step 1"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

struct Unwritable {
    const char* name;
    const char* arguments;
    const char* script;
};

class UnwritableRun : public ScenarioTest, public testing::WithParamInterface<Unwritable> {};

// /dev/full opens but takes no byte: only a checked write sees it.
TEST_P(UnwritableRun, ExitsOne) {
    const Unwritable& run = GetParam();
    std::string arguments =
        "--seconds 1 --data-dir '" + Path("data").string() + "' " + run.arguments;
    if (*run.script) arguments += " " + WriteScript("script.json", run.script);
    const RunResult result = Run(arguments);
    EXPECT_EQ(result.exit_code, 1) << result.output;
    EXPECT_NE(result.output.find("cannot write"), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, UnwritableRun,
    testing::Values(Unwritable{"ScreenshotOption", "--screenshot /dev/full", ""},
                    Unwritable{"ScreenshotOptionNoFolder", "--screenshot /nonexistent/a.png", ""},
                    Unwritable{"ScreenshotStep", "", R"([{"screenshot": "/dev/full"}])"},
                    Unwritable{"ScreenshotStepNoFolder", "",
                               R"([{"screenshot": "/nonexistent/a.png"}])"},
                    Unwritable{"DumpStep", "", R"([{"dump": "/dev/full"}])"}),
    [](const testing::TestParamInfo<Unwritable>& info) { return std::string(info.param.name); });

// A data folder that takes no save: nothing would be kept, so the run ends before it plays.
TEST_F(ScenarioTest, ADataFolderThatTakesNoSaveEndsTheRunWithOne) {
    std::ofstream(Path("file")) << "not a folder";
    const RunResult result = Run("--seconds 1 --data-dir '" + Path("file").string() + "' --dump '" +
                                 Path("dump.json").string() + "'");
    EXPECT_EQ(result.exit_code, 1) << result.output;
    EXPECT_NE(result.output.find("data folder: '" + Path("file").string() + "' is no folder"),
              std::string::npos)
        << result.output;
    EXPECT_FALSE(fs::exists(Path("dump.json")));
}

// Leading zeros do not make a number octal, and a decimal may have an exponent.
TEST_F(ScenarioTest, DecimalNumbersAreReadAsDecimals) {
    for (const char* seconds : {"02.5", "25e-1", "+2.5"}) {
        const Json dump = RunAndDump(std::string("--seconds ") + seconds + " --seed 08");
        EXPECT_NEAR(dump["time"].get<double>(), 2.5, 0.02) << seconds;
    }
}

TEST_F(ScenarioTest, TheSimulatorTakesDecimalNumbersOnly) {
    const RunResult result =
        RunBinary("sim --seeds 1 --minutes 0x1 --out '" + Path("sim").string() + "'");
    EXPECT_EQ(result.exit_code, 2) << result.output;
    EXPECT_NE(result.output.find("--minutes"), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(Path("sim")));
}

// The step's frames are not cut: each adds its whole length to the game's time.
TEST_F(ScenarioTest, SecondsAreGameSecondsAtTheLongestStep) {
    for (const char* dt : {"0.25", "0.3333333"}) {
        const Json dump = RunAndDump(std::string("--seconds 20 --dt ") + dt);
        EXPECT_NEAR(dump["time"].get<double>(), 20.0, 0.34) << dt;
    }
}

}  // namespace
}  // namespace scenario
