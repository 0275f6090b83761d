// The recorder: the file holds every event in order, and the ring holds the last ones from a
// snapshot of the data folder's files, its memory fixed however long the session runs.
#include <gtest/gtest.h>

#include <string>

#include "engine/replay/session_recorder.h"
#include "engine/storage/files.h"
#include "scratch_folder.h"

namespace engine {
namespace {

using Kind = SessionEvent::Kind;

SessionRecorder::Options Options(const ScratchFolder& folder, std::size_t ring_events) {
    SessionRecorder::Options options;
    options.header.build = "1";
    options.header.content = "c";
    options.header.files = {{"save", "at the start"}};
    options.ring_events = ring_events;
    options.snapshot_seconds = 1;
    options.data_folder = folder.path();
    options.data_files = {"save", "missing"};
    return options;
}

// A second of frames at 10 a second, the first with a tap.
void RecordSecond(SessionRecorder& recorder, float x) {
    recorder.Record(SessionEvent::Pointer(Kind::PointerDown, {x, 0}));
    for (int i = 0; i < 10; ++i) recorder.Record(SessionEvent::Tick(0.1f));
}

TEST(SessionRecorderTest, TheFileHoldsEveryEventAndEnds) {
    ScratchFolder folder("recorder_file");
    SessionRecorder::Options options = Options(folder, 8);
    options.file = folder / "session.txt";
    SessionRecorder recorder(options);
    ASSERT_EQ(recorder.file_error(), "");
    for (int second = 0; second < 5; ++second) RecordSecond(recorder, static_cast<float>(second));
    ASSERT_TRUE(recorder.Finish());
    const Result<Recording> read = ParseRecording(*files::ReadText(folder / "session.txt"));
    ASSERT_TRUE(read) << read.error;
    EXPECT_TRUE(read.value->complete);
    EXPECT_EQ(read.value->header.files, options.header.files);
    EXPECT_EQ(read.value->events.size(), 55u);
    EXPECT_EQ(read.value->events[44].at.x, 4);
}

TEST(SessionRecorderTest, AFileThatCannotBeMadeIsSaid) {
    ScratchFolder folder("recorder_no_file");
    SessionRecorder::Options options = Options(folder, 8);
    options.file = folder / "no-such-folder" / "session.txt";
    SessionRecorder recorder(options);
    EXPECT_NE(recorder.file_error().find("cannot write"), std::string::npos);
}

TEST(SessionRecorderTest, TheRingStartsAtTheStartUntilItIsFull) {
    ScratchFolder folder("recorder_ring_start");
    SessionRecorder recorder(Options(folder, 100));
    EXPECT_EQ(SessionRecorder::Current(), &recorder);
    RecordSecond(recorder, 1);
    RecordSecond(recorder, 2);
    const Result<Recording> ring = ParseRecording(recorder.RingRecording());
    ASSERT_TRUE(ring) << ring.error;
    EXPECT_TRUE(ring.value->complete);
    EXPECT_EQ(ring.value->header.files.at("save"), "at the start");
    ASSERT_EQ(ring.value->events.size(), 22u);
    EXPECT_EQ(ring.value->events[0].at.x, 1);
}

TEST(SessionRecorderTest, AFullRingStartsAtItsOldestSnapshotWithTheFilesAsTheyWereThen) {
    ScratchFolder folder("recorder_ring_wrap");
    SessionRecorder recorder(Options(folder, 25));
    recorder.Record(SessionEvent::Screen(450, 800));
    for (int second = 0; second < 6; ++second) {
        // Written as the game would between the snapshots, which read it once a second.
        ASSERT_TRUE(files::WriteFileAtomic(folder / "save", "second " + std::to_string(second)));
        RecordSecond(recorder, static_cast<float>(second));
    }
    const Result<Recording> ring = ParseRecording(recorder.RingRecording());
    ASSERT_TRUE(ring) << ring.error;
    // 25 events hold two seconds and a few frames: the replay starts with second 4, from the
    // files as the snapshot between seconds 3 and 4 read them.
    EXPECT_EQ(ring.value->header.files, (std::map<std::string, std::string>{{"save", "second 3"}}));
    ASSERT_EQ(ring.value->events.size(), 23u);
    EXPECT_EQ(ring.value->events[0].kind, Kind::ScreenSize);  // the screen it started on
    EXPECT_EQ(ring.value->events[1].kind, Kind::PointerDown);
    EXPECT_EQ(ring.value->events[1].at.x, 4);
    EXPECT_NEAR(recorder.RingSeconds(), 2.0, 1e-5);
}

TEST(SessionRecorderTest, DeliverRecordsWhatItApplies) {
    ScratchFolder folder("recorder_deliver");
    SessionRecorder recorder(Options(folder, 10));
    Deliver(SessionEvent::Key(true, "f9"), &recorder);
    const Result<Recording> ring = ParseRecording(recorder.RingRecording());
    ASSERT_TRUE(ring);
    ASSERT_EQ(ring.value->events.size(), 1u);
    EXPECT_EQ(ring.value->events[0].KeyName(), "f9");
}

}  // namespace
}  // namespace engine
