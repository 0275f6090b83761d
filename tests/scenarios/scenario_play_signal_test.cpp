// The windowed game, asked to end by a signal, ends as a quit does: with its save written.
#include <signal.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

// True once the process has a handler for `signal` (Linux lists them in /proc/PID/status), so
// the test never signals a game that is still starting, however slow the machine.
bool Catches(pid_t process, int signal) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) != 0) continue;
        const uint64_t caught = std::stoull(line.substr(7), nullptr, 16);
        return (caught >> (signal - 1)) & 1;
    }
    return false;
}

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
    // Both handlers are in place once the window runs.
    for (int i = 0; i < 1200 && !(Catches(game, SIGTERM) && Catches(game, SIGHUP)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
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
