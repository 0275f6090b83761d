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

namespace {

namespace fs = std::filesystem;

class RecordingPlatform : public engine::Platform {
  public:
    explicit RecordingPlatform(std::shared_ptr<std::vector<fs::path>> captures)
        : captures_(std::move(captures)) {}

    bool CaptureFrame(const fs::path& path) override {
        captures_->push_back(path);
        return true;
    }

  private:
    std::shared_ptr<std::vector<fs::path>> captures_;
};

// Made empty before the world and removed after it, so nothing of one run is left for the next.
struct FreshFolder {
    explicit FreshFolder(fs::path folder) : path(std::move(folder)) { fs::remove_all(path); }
    ~FreshFolder() { fs::remove_all(path); }
    const fs::path path;
};

class ScreenshotTest : public ::testing::Test {
  protected:
    ~ScreenshotTest() override { engine::Platform::Install(nullptr); }

    // One folder per test: ctest runs tests side by side.
    const FreshFolder folder_{fs::temp_directory_path() /
                              (std::string("brindlemoor-screenshot-") +
                               testing::UnitTest::GetInstance()->current_test_info()->name())};
    engine::World world{
        engine::WorldOptions{.seed = 1, .data_dir = folder_.path, .echo_log = false}};
};

TEST_F(ScreenshotTest, ACaptureGoesToANumberedFileInTheDataFolder) {
    auto captures = std::make_shared<std::vector<fs::path>>();
    engine::Platform::Install(std::make_unique<RecordingPlatform>(captures));
    Screenshot::Capture();
    ASSERT_EQ(captures->size(), 1u);
    const fs::path& shot = captures->front();
    EXPECT_EQ(shot.parent_path(), engine::Application::persistentDataPath() / "Screenshots");
    EXPECT_TRUE(fs::is_directory(shot.parent_path()));
    const std::string name = shot.filename().string();
    EXPECT_TRUE(name.starts_with("Screen") && name.ends_with(".png")) << name;
}

TEST_F(ScreenshotTest, WithoutAPlatformNothingIsWrittenAndTheRefusalIsLogged) {
    engine::LogBuffer::Clear();
    Screenshot::Capture();
    ASSERT_EQ(engine::LogBuffer::Lines().size(), 1u);
    EXPECT_TRUE(engine::LogBuffer::Lines()[0].ends_with(": no platform to draw it"))
        << engine::LogBuffer::Lines()[0];
    EXPECT_TRUE(fs::is_empty(engine::Application::persistentDataPath() / "Screenshots"));
}

}  // namespace
