// URLs open only as http or https through an argument vector; pause and quit reach behaviours.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "tests/scratch_folder.h"

namespace engine {
namespace {

// Replaces the launcher before each test with one that records the argument vector and reports
// success, so no browser starts and the tests can inspect exactly what would have been run. The
// recorder writes into this fixture through its captured pointer.
class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Application::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }

    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    std::vector<std::vector<std::string>> launched;
};

TEST_F(ApplicationTest, OpenUrlRefusesAnythingButPlainHttpAndHttps) {
    // Covers other schemes, spaces, quotes and shell syntax, control characters, bytes outside
    // ASCII, a missing host, a missing "//", and text in front of the scheme.
    const char* refused[] = {
        "javascript:alert(1)",
        "file:///etc/passwd",
        "ftp://example.org/file",
        "http://x y",
        "; rm -rf ~",
        "https://example.org/; rm -rf ~",
        "https://example.org/$(reboot)`id`",
        "https://example.org/\nsecond",
        "https://example.org/\t",
        "http://example.org/\x7f",
        "https://example.org/\xc3\xa9",
        "https://",
        "https:///path",
        "http:example.org",
        "mailto:someone@example.org",
        " https://example.org",
        "-https://example.org",
        "",
    };
    for (const char* url : refused) EXPECT_FALSE(Application::OpenURL(url)) << url;
    // The explicit length of 22 keeps the null byte and the x after it. Without it the string
    // would end at the null and become a plain address of 20 characters.
    EXPECT_FALSE(Application::OpenURL(std::string("https://example.org/\0x", 22)));
    // The characters are plain ones, so it is the length of 3020 that gets this address refused.
    EXPECT_FALSE(Application::OpenURL("https://example.org/" + std::string(3000, 'a')));
    // Refusal has to come before the launcher is called, not just show in the return value.
    EXPECT_TRUE(launched.empty());
}

TEST_F(ApplicationTest, OpenUrlHandsTheExactAddressToXdgOpenWithoutAShell) {
    // An upper-case scheme is accepted, and characters that a shell would treat specially must
    // arrive unchanged, since no shell takes part.
    const std::string accepted[] = {
        "https://example.org",
        "HTTP://Example.org/path?q=1&r=a%20b#top",
        "https://example.org/a;b=c,d'e(f)*",
    };
    for (const std::string& url : accepted) EXPECT_TRUE(Application::OpenURL(url)) << url;
    // Stops the test on a wrong count, so the loop below cannot index past the accepted addresses.
    ASSERT_EQ(launched.size(), 3u);
    for (size_t i = 0; i < launched.size(); ++i)
        EXPECT_EQ(launched[i], (std::vector<std::string>{"xdg-open", accepted[i]}));
}

// Native only: node has no child processes to start and no web browser to open.
TEST_F(ApplicationTest, NativeOnlyRealLauncherSpawnsXdgOpenFromThePathWithTheAddressAsOneArgument) {
    namespace fs = std::filesystem;
    const ScratchFolder dir("brindlemoor-openurl");
    const fs::path out = dir / "argv.txt";
    {
        // Writes its arguments, then renames, so the test never reads a half-written file.
        std::ofstream script(dir / "xdg-open");
        // The script writes the argument count and then each argument, with a bar after each. It
        // calls /bin/mv by its full path because the PATH it inherits holds nothing but the
        // scratch folder.
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << out.string()
               << ".tmp\"\n/bin/mv \"" << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const char* old_path = std::getenv("PATH");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string saved_path = old_path ? old_path : "";
    setenv("PATH", dir.path().c_str(), 1);
    // A null launcher selects the real one in place of the fixture's recorder.
    Application::SetLauncher(nullptr);
    const bool opened = Application::OpenURL("https://example.org/a;b&c=$(id)");
    // Put back before the assertion, so that a failure cannot leave the rest of the process with
    // the scratch PATH.
    setenv("PATH", saved_path.c_str(), 1);
    ASSERT_TRUE(opened);
    // OpenURL may return before the script has finished, so this waits up to 200 times 10 ms, two
    // seconds in total. If the file does not appear, the comparison below fails on an empty
    // string.
    for (int i = 0; i < 200 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::stringstream seen;
    seen << std::ifstream(out).rdbuf();
    EXPECT_EQ(seen.str(), "1|https://example.org/a;b&c=$(id)|");
}

TEST_F(ApplicationTest, QuitSendsThePauseFirstOnceAndPauseOnlyOnChange) {
    struct Saver : Behaviour {
        std::vector<std::string> seen;
        void OnApplicationPause(bool paused) override {
            // The suffix records whether the quit flag was already up when the pause arrived. The
            // last entry is expected without it, so Quit must send the pause before it raises the
            // flag.
            seen.push_back(std::string(paused ? "pause" : "resume") +
                           (Application::isQuitRequested() ? "+quit" : ""));
        }
    };
    Saver& saver = CreateGameObject("saver").AddComponent<Saver>();
    Application::Pause(true);
    Application::Pause(true);
    Application::Pause(false);
    EXPECT_FALSE(Application::isPaused());
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_TRUE(Application::isPaused());
    // The repeated Pause(true) and the second Quit add no entries, so five calls leave three.
    EXPECT_EQ(saver.seen, (std::vector<std::string>{"pause", "resume", "pause"}));
}

TEST(ApplicationFacts, VersionAndDataFolderAndAFreshStatePerWorld) {
    {
        // The first world ends with a quit requested, and the world after it must start without
        // that state.
        World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
        Application::Quit();
    }
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_EQ(Application::version(), BRINDLEMOOR_VERSION);
    EXPECT_FALSE(Application::version().empty());
    // The path must have a value even though the world was given an empty data_dir.
    EXPECT_FALSE(Application::persistentDataPath().empty());
}

}  // namespace
}  // namespace engine
