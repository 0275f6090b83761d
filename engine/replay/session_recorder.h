// Keeps a session's events as they reach the world: streamed to a recording file when asked,
// and always the last few minutes in a ring of fixed size, with the data folder's files as
// they were at the ring's start (read once a minute), so a bug report can replay from there.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/replay/recording.h"
#include "engine/replay/session_event.h"

namespace engine {

class SessionRecorder {
  public:
    struct Options {
        RecordingHeader header;      // with the data folder's files at the start
        std::filesystem::path file;  // the recording to stream to; empty: the ring alone
        // The ring: this many events (a minute of frames is 3600 ticks and a few inputs).
        std::size_t ring_events = 6 * 3600;
        float snapshot_seconds = 60;          // of recorded frames between two reads of the files
        std::filesystem::path data_folder;    // where the snapshots read the files
        std::vector<std::string> data_files;  // the names a snapshot reads
    };

    // The recorder of this session, or null; one at a time.
    static SessionRecorder* Current();

    // Check file_error(): the recording file could not be made.
    explicit SessionRecorder(Options options);
    ~SessionRecorder();  // ends the file as Finish does
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    void Record(const SessionEvent& event);
    // Writes the "end" line and closes the file; a fault when any write to it failed.
    Result<void> Finish();
    const std::string& file_error() const { return file_error_; }

    // The ring as a recording that starts at its oldest snapshot of the files.
    std::string RingRecording() const;
    // Seconds of frames the ring's recording holds.
    double RingSeconds() const;

  private:
    struct Snapshot {
        uint64_t at = 0;    // the index of the first event after it
        double second = 0;  // of the session
        std::map<std::string, std::string> files;
        SessionEvent screen = SessionEvent::Screen(0, 0);
    };
    void TakeSnapshot();
    uint64_t Oldest() const { return written_ > ring_.size() ? written_ - ring_.size() : 0; }
    const Snapshot* RingStart() const;
    void WriteLine(const SessionEvent& event);

    Options options_;
    std::FILE* file_ = nullptr;
    std::string file_error_;
    std::vector<SessionEvent> ring_;
    uint64_t written_ = 0;  // events recorded since the start
    double second_ = 0;     // of the session: the ticks' sum
    double last_snapshot_ = 0;
    int unflushed_ticks_ = 0;
    SessionEvent screen_ = SessionEvent::Screen(0, 0);  // the latest size
    std::deque<Snapshot> snapshots_;
};

// Records the event, then applies it: what the game sees is what was kept.
void Deliver(const SessionEvent& event, SessionRecorder* recorder);

}  // namespace engine
