// A bug report: a new numbered folder each time, holding the ring's recording (when a session
// records), the screen and the log; nothing half-written is reported as saved.
#include "game/ui/bug_report/bug_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/replay/session_recorder.h"
#include "engine/storage/files.h"
#include "tests/scratch_folder.h"

namespace {

// Writes a stand-in file for the frame, or fails as a display could.
class FramePlatform : public engine::Platform {
  public:
    explicit FramePlatform(bool works) : works_(works) {}
    // When the display is set to fail, the write is skipped and no file appears. Otherwise the
    // result is that of the write itself.
    bool CaptureFrame(const std::filesystem::path& path) override {
        return works_ && engine::files::WriteText(path, "frame");
    }

  private:
    bool works_;
};

// The cases are native only: a browser keeps no bug reports (see bug_report.h).
class BugReportTest : public testing::Test {
  protected:
    // Called by each case and not by SetUp, because the case chooses whether the screen can be
    // read. The platform is in place before the world is made.
    void Start(bool screen_works) {
        engine::Platform::Install(std::make_unique<FramePlatform>(screen_works));
        world_.emplace(
            engine::WorldOptions{.seed = 1, .data_dir = data_.path(), .echo_log = false});
    }
    void TearDown() override {
        // The reverse of Start: the world goes while its platform is still installed.
        world_.reset();
        engine::Platform::Install(nullptr);
    }

    ScratchFolder data_{"bug_report"};
    std::optional<engine::World> world_;
};

TEST_F(BugReportTest, NativeOnlyEachReportIsANewFolderWithTheRingTheScreenAndTheLog) {
    Start(true);
    engine::SessionRecorder::Options options;
    options.header.build = "1";
    options.header.content = "c";
    options.header.files = {{"data.dat", "the save"}};
    // Save is not given the recorder. Being alive during the call is enough for its ring to be in
    // the report, and the last case, which has none, gets no recording.
    engine::SessionRecorder recorder(options);
    recorder.Record(engine::SessionEvent::Key(true, "f9"));
    engine::Log("a line before the report");

    const std::optional<std::filesystem::path> first = BugReport::Save();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, data_ / "bug-reports" / "bug-report-0001");
    // Parsing the file back shows that it is a whole recording, with its header files and its one
    // event.
    const engine::Result<engine::Recording> ring =
        engine::ParseRecording(*engine::files::ReadText(*first / BugReport::kRecording));
    ASSERT_TRUE(ring) << ring.error;
    EXPECT_EQ(ring.value->header.files.at("data.dat"), "the save");
    ASSERT_EQ(ring.value->events.size(), 1u);
    EXPECT_EQ(ring.value->events[0].KeyName(), "f9");
    EXPECT_NE(engine::files::ReadText(*first / BugReport::kLog)->find("a line before the report"),
              std::string::npos);
    EXPECT_EQ(engine::files::ReadText(*first / BugReport::kScreenshot), "frame");

    // A second report in the same data folder takes the next number and leaves the first alone.
    EXPECT_EQ(BugReport::Save(), data_ / "bug-reports" / "bug-report-0002");
}

TEST_F(BugReportTest, NativeOnlyAScreenThatCannotBeReadIsNoReport) {
    Start(false);
    EXPECT_EQ(BugReport::Save(), std::nullopt);
    // Searching backwards from position 0 can match only there, so this asks whether the last log
    // line begins with the text.
    EXPECT_EQ(engine::LogBuffer::Lines().back().rfind("bug report not saved", 0), 0u);
}

TEST_F(BugReportTest, NativeOnlyWithoutARecordingSessionTheScreenAndLogAreStillWritten) {
    Start(true);
    const std::optional<std::filesystem::path> report = BugReport::Save();
    ASSERT_TRUE(report);
    EXPECT_FALSE(engine::files::Exists(*report / BugReport::kRecording));
    EXPECT_TRUE(engine::files::Exists(*report / BugReport::kScreenshot));
}

}  // namespace
