// The real binary saving all the time (tests/scenarios/busy_script.h), killed with SIGKILL at
// random moments, start after start over one data folder. The game reports each save it went
// on from, began and completed (`run --report-saves`); every start must go on from the last
// save completed before the kill, or from one being written when it came, and must have removed
// the temp files the kill left behind; no kill may leave a torn file. Without the pauses that
// save, a change must be in a save begun within two seconds of game time, so a kill loses at
// most the last two seconds of play. BRINDLEMOOR_KILLS sets the kills per case (`./dev soak`).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/scenarios/busy_script.h"
#include "tests/scratch_folder.h"

namespace {

using scenario::BusyScript;
using scenario::PositiveFromEnvironment;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Kills per case by default: four cases make the hundred of every test run.
constexpr int kDefaultKills = 25;
// The longest a game plays on, once it has begun its first save, before it is killed. Most of
// a life goes into starting, so the kill comes after the first save has begun.
constexpr auto kLongestLife = std::chrono::milliseconds(150);

// In the names the game gives its temp files.
const std::string kTempMark = ".tmp-";

// The game's step in these runs, and the longest a change may wait for its save.
constexpr double kStep = 0.1;
constexpr double kSaveGap = 2;

// What one run of the game said of its saves, in order, and how it ended.
struct Life {
    std::string loaded;                                      // the save it went on from
    std::vector<std::pair<std::string, std::string>> saves;  // ("writing" | "written", id)
    // ("changed" | "writing", game time): when the progress first differed from the last
    // save, and when each save was begun.
    std::vector<std::pair<std::string, double>> moments;
    std::string output;  // every other line
    int status = 0;
};

// One line the game wrote: a save report goes into the life, anything else into its output.
void Hear(std::string_view line, Life& life) {
    std::istringstream words{std::string(line)};
    std::string save, what, id;
    double time = 0;
    words >> save >> what >> id >> time;
    if (save != "save") {
        life.output.append(line).append("\n");
        return;
    }
    if (what == "loaded") {
        life.loaded = id;
    } else if (what != "changed") {
        life.saves.emplace_back(what, id);
    }
    if (what == "changed" || what == "writing") life.moments.emplace_back(what, time);
}

class KillTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override { fs::create_directories(dir_ / "data"); }

    // Starts the game over the data folder; once it has begun its first save, it lives `life`
    // more (none: to the end of its script) and is then killed. `checkAfterLoad` runs as soon
    // as it has read its save, while it plays on.
    Life Play(const std::string& script, std::optional<Clock::duration> life,
              const std::function<void()>& checkAfterLoad) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return {};
        const std::string data = (dir_ / "data").string();
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(out[1], STDERR_FILENO);
            ::execl(BRINDLEMOOR_BINARY, BRINDLEMOOR_BINARY, "run", "--headless", "--ads", "off",
                    "--no-tutorial", "--report-saves", "--dt", "0.1", "--data-dir", data.c_str(),
                    "--script", script.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        Life result;
        std::string pending;
        Clock::time_point deadline;
        bool armed = false, checked = false;
        for (bool open = true; open;) {
            int wait_ms = -1;
            if (armed) {
                const auto left =
                    std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
                wait_ms = static_cast<int>(std::max<int64_t>(0, left.count()));
            }
            pollfd ready{out[0], POLLIN, 0};
            if (::poll(&ready, 1, wait_ms) == 0) {
                ::kill(child, SIGKILL);  // what is in the pipe is still read below
                armed = false;
                life.reset();
                continue;
            }
            char buffer[4096];
            const ssize_t got = ::read(out[0], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            open = got > 0;
            if (open) pending.append(buffer, static_cast<std::size_t>(got));
            std::size_t start = 0;
            for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos;
                 start = end + 1) {
                Hear(std::string_view(pending).substr(start, end - start), result);
            }
            pending = pending.substr(start);
            if (!checked && !result.loaded.empty()) {
                checked = true;
                checkAfterLoad();
            }
            if (life && !armed && !result.saves.empty()) {
                armed = true;
                deadline = Clock::now() + *life;
            }
        }
        ::close(out[0]);
        ::waitpid(child, &result.status, 0);
        return result;
    }

    // The data folder's files whose names hold `mark`.
    std::vector<fs::path> FilesMarked(const std::string& mark) const {
        std::vector<fs::path> marked;
        for (const auto& entry : fs::directory_iterator(dir_ / "data")) {
            if (entry.path().filename().string().find(mark) != std::string::npos)
                marked.push_back(entry.path());
        }
        return marked;
    }

    ScratchFolder dir_{"brindlemoor-kill"};
};

// The game time each change waited for a save to begin, for every change the life saw saved.
// A second "changed" before a save means the progress was back as saved in between (an item
// lifted and put down): what was at stake from then on changed at the later one.
std::vector<double> Waits(const Life& life) {
    std::vector<double> waits;
    std::optional<double> changed;
    for (const auto& [what, time] : life.moments) {
        if (what == "changed") {
            changed = time;
        } else if (changed) {
            waits.push_back(time - *changed);
            changed.reset();
        }
    }
    return waits;
}

// The saves a start may go on from after this life: the last one completed (the one it went
// on from, when none was) and any begun after it, which may have been in place when it died.
std::set<std::string> SavesToGoOnFrom(const Life& life) {
    std::set<std::string> saves = {life.loaded};
    for (const auto& [what, id] : life.saves) {
        if (what == "written") saves.clear();
        saves.insert(id);
    }
    return saves;
}

TEST_P(KillTest, EveryStartGoesOnFromTheLastCompletedSave) {
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    const std::string script = (dir_ / "busy.json").string();
    std::ofstream(script) << BusyScript(random, 1000);
    std::uniform_int_distribution<int64_t> life_us(
        0, std::chrono::duration_cast<std::chrono::microseconds>(kLongestLife).count());

    std::set<std::string> allowed = {"none"};  // a new folder: a new game
    std::vector<fs::path> left_behind;
    int saves_completed = 0, temps_left = 0;
    const int kills = PositiveFromEnvironment("BRINDLEMOOR_KILLS", kDefaultKills);
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("start " + std::to_string(kill + 1));
        const Life life = Play(script, std::chrono::microseconds(life_us(random)), [&] {
            for (const fs::path& temp : left_behind) EXPECT_FALSE(fs::exists(temp)) << temp;
        });
        ASSERT_TRUE(allowed.contains(life.loaded)) << "went on from " << life.loaded << "\n"
                                                   << life.output;
        // Killed, or its long script ended first.
        ASSERT_TRUE((WIFSIGNALED(life.status) && WTERMSIG(life.status) == SIGKILL) ||
                    (WIFEXITED(life.status) && WEXITSTATUS(life.status) == 0))
            << life.output;
        allowed = SavesToGoOnFrom(life);
        for (const auto& [what, id] : life.saves) saves_completed += what == "written";
        left_behind = FilesMarked(kTempMark);
        temps_left += static_cast<int>(left_behind.size());
    }

    // A last start that plays to its end leaves no temp file at all; and no kill ever left a
    // save or preferences file torn, which the game would have set aside as broken.
    const std::string short_script = (dir_ / "short.json").string();
    std::ofstream(short_script) << BusyScript(random, 3);
    const Life last = Play(short_script, std::nullopt, [] {});
    EXPECT_TRUE(allowed.contains(last.loaded)) << "went on from " << last.loaded;
    EXPECT_TRUE(WIFEXITED(last.status) && WEXITSTATUS(last.status) == 0) << last.output;
    EXPECT_EQ(FilesMarked(kTempMark), std::vector<fs::path>{});
    EXPECT_EQ(FilesMarked(".corrupt"), std::vector<fs::path>{});
    RecordProperty("saves_completed", saves_completed);
    RecordProperty("temp_files_left_by_kills", temps_left);
}

// Play with no pause to save at: the saves soon after each change are all that keep it. A change
// waits at most the gap (and the step it fell in) for its save, so whenever the kill comes, what
// it loses was played in the last two seconds of game time.
TEST_P(KillTest, AKillLosesAtMostTheLastTwoSecondsOfPlay) {
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    const std::string script = (dir_ / "busy.json").string();
    std::ofstream(script) << BusyScript(random, 1000, 0, /*pauses=*/false);
    std::uniform_int_distribution<int64_t> life_us(
        0, std::chrono::duration_cast<std::chrono::microseconds>(kLongestLife).count());

    std::set<std::string> allowed = {"none"};
    size_t changes_saved = 0;
    const int kills = PositiveFromEnvironment("BRINDLEMOOR_KILLS", kDefaultKills) / 5 + 1;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("start " + std::to_string(kill + 1));
        const Life life = Play(script, std::chrono::microseconds(life_us(random)), [] {});
        ASSERT_TRUE(allowed.contains(life.loaded)) << "went on from " << life.loaded << "\n"
                                                   << life.output;
        allowed = SavesToGoOnFrom(life);
        for (const double wait : Waits(life)) {
            EXPECT_LE(wait, kSaveGap + kStep + 1e-6) << life.output;
            ++changes_saved;
        }
    }
    EXPECT_GT(changes_saved, 0u);  // the bound was put to the test
    RecordProperty("changes_saved", static_cast<int>(changes_saved));
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillTest, testing::Values(1, 2, 3, 4));

}  // namespace
