// The platform contract: with none installed a screenshot is refused with a log line and writes
// nothing; an installed platform takes every capture until another replaces it, and a running
// backend takes them over it while it lives.
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/screenshot.h"

namespace engine {
namespace {

// Notes each path it is asked to capture and answers with a fixed result, so a test can tell who
// took a capture and whether the answer reached the caller.
class RecordingPlatform : public Platform {
  public:
    RecordingPlatform(std::shared_ptr<std::vector<std::string>> captures, bool succeeds)
        : captures_(std::move(captures)), succeeds_(succeeds) {}

    bool CaptureFrame(const std::filesystem::path& path) override {
        captures_->push_back(path.string());
        return succeeds_;
    }

  private:
    // Shared with the test because Install takes ownership of the platform; the list must still be
    // readable after the platform has been replaced.
    std::shared_ptr<std::vector<std::string>> captures_;
    bool succeeds_;
};

// Takes the Backend role in its base constructor and is never passed to Install: being alive is
// what puts it in front of the installed platform.
class RecordingBackend : public Platform {
  public:
    explicit RecordingBackend(std::shared_ptr<std::vector<std::string>> captures)
        : Platform(Role::Backend), captures_(std::move(captures)) {}

    bool CaptureFrame(const std::filesystem::path& path) override {
        captures_->push_back(path.string());
        return true;
    }

  private:
    std::shared_ptr<std::vector<std::string>> captures_;
};

class PlatformTest : public ::testing::Test {
  protected:
    // The log buffer is reached through static calls, so lines from an earlier test would upset
    // the exact count checked below.
    PlatformTest() { LogBuffer::Clear(); }
    // Leaves no platform behind, since the installed one is global and would otherwise serve the
    // next test.
    ~PlatformTest() override { Platform::Install(nullptr); }

    const std::filesystem::path shot_ =
        std::filesystem::temp_directory_path() / "brindlemoor-platform-test.png";
};

TEST_F(PlatformTest, WithoutAPlatformAScreenshotIsRefusedAndLogged) {
    // A picture left in the temporary directory by an earlier run would make the check for "writes
    // nothing" fail.
    std::filesystem::remove(shot_);
    EXPECT_FALSE(Screenshot::Capture(shot_));
    EXPECT_FALSE(std::filesystem::exists(shot_));
    // Stops the test here if the count is wrong, so the index below stays in range.
    ASSERT_EQ(LogBuffer::Lines().size(), 1u);
    EXPECT_EQ(LogBuffer::Lines()[0], "screenshot " + shot_.string() + ": no platform to draw it");
}

TEST_F(PlatformTest, TheInstalledPlatformTakesEveryCaptureUntilReplaced) {
    auto first = std::make_shared<std::vector<std::string>>();
    auto second = std::make_shared<std::vector<std::string>>();
    Platform::Install(std::make_unique<RecordingPlatform>(first, true));
    EXPECT_TRUE(Screenshot::Capture("a.png"));
    Platform::Install(std::make_unique<RecordingPlatform>(second, false));
    // The false comes from the platform itself, which did take the request: "b.png" is in its
    // list.
    EXPECT_FALSE(Screenshot::Capture("b.png"));
    EXPECT_EQ(*first, std::vector<std::string>{"a.png"});
    EXPECT_EQ(*second, std::vector<std::string>{"b.png"});

    Platform::Install(nullptr);
    EXPECT_FALSE(Screenshot::Capture("c.png"));
    // Still one entry, so the removed platform was not asked for "c.png".
    EXPECT_EQ(second->size(), 1u);
    EXPECT_TRUE(LogBuffer::Lines().back().starts_with("screenshot c.png: "));
}

TEST_F(PlatformTest, ARunningBackendTakesTheCapturesOverTheInstalledPlatformUntilItEnds) {
    auto installed = std::make_shared<std::vector<std::string>>();
    auto backend = std::make_shared<std::vector<std::string>>();
    Platform::Install(std::make_unique<RecordingPlatform>(installed, true));
    {
        RecordingBackend running(backend);
        EXPECT_EQ(&Platform::Current(), &running);
        EXPECT_TRUE(Screenshot::Capture("a.png"));
    }
    // No new Install is needed: the platform installed earlier was only covered and takes over
    // again once the backend is gone.
    EXPECT_TRUE(Screenshot::Capture("b.png"));
    EXPECT_EQ(*backend, std::vector<std::string>{"a.png"});
    EXPECT_EQ(*installed, std::vector<std::string>{"b.png"});
}

}  // namespace
}  // namespace engine
