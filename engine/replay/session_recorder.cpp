/*
 * Stores events in a ring, and as text lines while a recording file is open, and turns the ring
 * back into a replayable recording on request. Events are numbered from zero by a running count,
 * and snapshots of the data files carry the same numbers, so a recording can start where files,
 * screen size and events agree. Finish closes the file; the ring still takes events after it.
 */
#include "engine/replay/session_recorder.h"

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

SessionRecorder* current = nullptr;

// Written out about once a second, so a crash loses little of the file.
constexpr int kTicksPerFlush = 60;

}  // namespace

SessionRecorder* SessionRecorder::Current() {
    return current;
}

// Slots are found modulo the ring's size, so a size of 0 becomes 1. The first snapshot holds the
// header's files at event 0, so the ring can be replayed before a timed snapshot is due.
SessionRecorder::SessionRecorder(Options options)
    : options_(std::move(options)), ring_(std::max<std::size_t>(options_.ring_events, 1)) {
    current = this;
    snapshots_.push_back({0, 0, options_.header.files, screen_});
    if (options_.file.empty()) return;
    file_ = std::fopen(options_.file.c_str(), "wb");
    if (!file_) {
        file_error_ = "cannot write '" + options_.file.string() + "': " + std::strerror(errno);
        return;
    }
    const std::string header = FormatRecordingHeader(options_.header);
    std::fwrite(header.data(), 1, header.size(), file_);
}

SessionRecorder::~SessionRecorder() {
    Finish();
    // A recorder made later may have taken the place and must keep it.
    if (current == this) current = nullptr;
}

void SessionRecorder::Record(const SessionEvent& event) {
    // Snapshots carry the latest size, for recordings that start after this event.
    if (event.kind == SessionEvent::Kind::ScreenSize) screen_ = event;
    ring_[written_ % ring_.size()] = event;
    ++written_;
    // Snapshots the ring has left behind go, but the newest stays.
    while (snapshots_.size() > 1 && snapshots_[1].at <= Oldest()) snapshots_.pop_front();
    if (file_) WriteLine(event);
    if (event.kind == SessionEvent::Kind::Tick) {
        second_ += event.seconds;
        // Between two frames: a replay from here starts with the next frame's events.
        if (second_ - last_snapshot_ >= options_.snapshot_seconds) TakeSnapshot();
    }
}

void SessionRecorder::WriteLine(const SessionEvent& event) {
    // Only ticks count towards a flush; other lines stay buffered until one or until Finish.
    if (event.kind != SessionEvent::Kind::Tick) {
        const std::string line = FormatEvent(event) + "\n";
        std::fwrite(line.data(), 1, line.size(), file_);
        return;
    }
    // A frame's line is written without making a string: there is one every frame.
    std::fprintf(file_, "t %.9g\n", static_cast<double>(event.seconds));
    if (++unflushed_ticks_ >= kTicksPerFlush) {
        unflushed_ticks_ = 0;
        std::fflush(file_);
    }
}

// A file that cannot be read is left out of the snapshot.
void SessionRecorder::TakeSnapshot() {
    Snapshot snapshot{written_, second_, {}, screen_};
    for (const std::string& name : options_.data_files) {
        if (files::ReadResult read = files::ReadFile(options_.data_folder / name))
            snapshot.files[name] = std::move(read.text);
    }
    snapshots_.push_back(std::move(snapshot));
    last_snapshot_ = second_;
}

Result<void> SessionRecorder::Finish() {
    if (!file_) return {file_error_};
    std::fwrite(kRecordingEnd.data(), 1, kRecordingEnd.size(), file_);
    // The stream's error flag stays set after a failed write, so one check covers the earlier ones
    // too; it must be read before fclose ends the stream.
    const bool failed = std::ferror(file_) != 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (failed || !closed) file_error_ = "could not write all of '" + options_.file.string() + "'";
    return {file_error_};
}

// Finds the oldest snapshot whose following events are all still in the ring. With 100 slots, 150
// events written and snapshots at 40 and 120, the oldest event kept is 50, so the one at 120 is
// chosen and 30 events follow it.
const SessionRecorder::Snapshot* SessionRecorder::RingStart() const {
    for (const Snapshot& snapshot : snapshots_)
        if (snapshot.at >= Oldest()) return &snapshot;
    return nullptr;
}

double SessionRecorder::RingSeconds() const {
    const Snapshot* start = RingStart();
    return start ? second_ - start->second : 0;
}

std::string SessionRecorder::RingRecording() const {
    const Snapshot* start = RingStart();
    RecordingHeader header = options_.header;
    std::string text;
    if (!start) {
        // The ring has been flooded past every snapshot: nothing in it can be replayed.
        header.files.clear();
        return FormatRecordingHeader(header) + std::string(kRecordingEnd);
    }
    header.files = start->files;
    text = FormatRecordingHeader(header);
    // Width 0 means no size was recorded before the snapshot.
    if (start->screen.width > 0) text += FormatEvent(start->screen) + "\n";
    for (uint64_t i = start->at; i < written_; ++i)
        text += FormatEvent(ring_[i % ring_.size()]) + "\n";
    text += kRecordingEnd;
    return text;
}

void Deliver(const SessionEvent& event, SessionRecorder* recorder) {
    if (recorder) recorder->Record(event);
    Apply(event);
}

}  // namespace engine
