/*
 * Runs one save write at a time on a thread, or inline where there are none, and hands its outcome
 * over once through TakeDone or Finish.
 */
#include "game/core/save/save_writer.h"

#include <utility>

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
}  // namespace

void SaveWriter::Start(std::function<SaveWrite()> write) {
    Finish();
    done_ = false;
    if (!kThreads) {
        outcome_ = write();
        done_ = true;
        return;
    }
    thread_ = std::thread([write = std::move(write), &outcome = outcome_, &done = done_] {
        outcome = write();
        // Set after the outcome is stored, so a TakeDone that sees it true finds the outcome
        // complete.
        done = true;
    });
}

std::optional<SaveWrite> SaveWriter::TakeDone() {
    if (!done_) return std::nullopt;
    return Finish();
}

std::optional<SaveWrite> SaveWriter::Finish() {
    if (thread_.joinable()) thread_.join();
    done_ = false;
    return std::exchange(outcome_, std::nullopt);
}
