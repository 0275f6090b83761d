// The windowed game, asked to end by a signal, ends as a quit does: with its save written.
#include <signal.h>

#include <chrono>
#include <thread>

#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

class PlaySignal : public ScenarioTest, public testing::WithParamInterface<int> {};

TEST_P(PlaySignal, SavesAndExitsZero) {
    const std::string data = Path("data").string();
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execl(BRINDLEMOOR_BINARY, BRINDLEMOOR_BINARY, "play", "--no-tutorial", "--ads", "off",
                "--mute", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The preferences are written at the start; the window opens right after.
    for (int i = 0; i < 300 && !fs::exists(Path("data") / "prefs.json"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_EQ(::kill(game, GetParam()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    if (WIFEXITED(status)) {
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_TRUE(fs::exists(Path("data") / "data.dat"));
}

INSTANTIATE_TEST_SUITE_P(Signals, PlaySignal, testing::Values(SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGHUP ? "HangUp" : "Terminate");
                         });

}  // namespace
}  // namespace scenario
