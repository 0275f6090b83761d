// The developer's screenshot: a numbered picture in the data folder, taken by whatever platform
// the game runs on, and refused with a log line when it runs on none (tests, tools).
#include "game/ui/main_screen/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "tests/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class RecordingPlatform : public engine::Platform {
  public:
    // Install takes ownership of the platform, so the list is shared: the test keeps its own
    // handle to read it.
    explicit RecordingPlatform(std::shared_ptr<std::vector<fs::path>> captures)
        : captures_(std::move(captures)) {}

    bool CaptureFrame(const fs::path& path) override {
        captures_->push_back(path);
        return true;
    }

  private:
    std::shared_ptr<std::vector<fs::path>> captures_;
};

class ScreenshotTest : public ::testing::Test {
  protected:
    // The installed platform is global, and without this it would remain for the next test.
    ~ScreenshotTest() override { engine::Platform::Install(nullptr); }

    // The world's options below use this path, so the folder must be declared first.
    const ScratchFolder folder_{"brindlemoor-screenshot"};
    engine::World world{
        engine::WorldOptions{.seed = 1, .data_dir = folder_.path(), .echo_log = false}};
};

TEST_F(ScreenshotTest, ACaptureGoesToANumberedFileInTheDataFolder) {
    auto captures = std::make_shared<std::vector<fs::path>>();
    engine::Platform::Install(std::make_unique<RecordingPlatform>(captures));
    Screenshot::Capture();
    // Fatal on purpose: front() on an empty list would be undefined.
    ASSERT_EQ(captures->size(), 1u);
    const fs::path& shot = captures->front();
    EXPECT_EQ(shot.parent_path(), engine::Application::persistentDataPath() / "Screenshots");
    // The platform here writes nothing, so the folder must come from Capture itself.
    EXPECT_TRUE(fs::is_directory(shot.parent_path()));
    const std::string name = shot.filename().string();
    EXPECT_TRUE(name.starts_with("Screen") && name.ends_with(".png")) << name;
}

TEST_F(ScreenshotTest, WithoutAPlatformNothingIsWrittenAndTheRefusalIsLogged) {
    // Earlier lines would upset the count of exactly one.
    engine::LogBuffer::Clear();
    Screenshot::Capture();
    ASSERT_EQ(engine::LogBuffer::Lines().size(), 1u);
    EXPECT_TRUE(engine::LogBuffer::Lines()[0].ends_with(": no platform to draw it"))
        << engine::LogBuffer::Lines()[0];
    // is_empty throws for a missing path, so this also requires the folder to exist after a
    // refusal.
    EXPECT_TRUE(fs::is_empty(engine::Application::persistentDataPath() / "Screenshots"));
}

}  // namespace
