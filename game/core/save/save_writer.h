// A save's files written off the frame: one write at a time, each on a thread of its own, so a
// slow disk never holds a frame up. Where there are no threads (a browser, whose files are in
// memory) the write is made at once.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

// What one write did.
struct SaveWrite {
    std::string text;          // the save written
    std::string backup_error;  // why the backup was not written; empty when it was
    std::string error;         // why the save was not written; empty when it is in place
};

class SaveWriter {
  public:
    SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter() { Finish(); }

    // Runs `write` off the frame. The write in hand, if any, is finished first and its outcome
    // dropped, so take it before (TakeDone, Finish).
    void Start(std::function<SaveWrite()> write);
    // The write in hand once it is done, taken once; none while it runs or when there is none.
    std::optional<SaveWrite> TakeDone();
    // The write in hand, waited for; none when there is none.
    std::optional<SaveWrite> Finish();

  private:
    std::thread thread_;
    std::atomic<bool> done_{false};
    std::optional<SaveWrite> outcome_;  // the thread's, read once done_ is set
};
