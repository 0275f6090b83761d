// A recorded session fed to a world again: each frame's events up to its tick, and the clock
// readings in the order the session made them. A replay that asks for a reading where the
// session made none (or none where it made one) has gone astray: it is noted, not hidden.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/replay/session_event.h"

namespace engine {

class SessionRecorder;

class SessionTape {
  public:
    // A replay that is itself recorded (the ring of a bug report) hands its recorder.
    explicit SessionTape(std::vector<SessionEvent> events, SessionRecorder* recorder = nullptr);

    // Applies the events before the next frame and answers its step; none at the end of the
    // tape or once the events asked the game to quit.
    std::optional<float> NextFrame();
    // The reading the session made here; none past the tape's end.
    std::optional<int64_t> ReadClock();

    bool AtEnd() const { return next_ >= events_.size(); }
    std::size_t frames() const { return frames_; }
    // Empty while the replay follows the recording; else where it first left it.
    const std::string& astray() const { return astray_; }

  private:
    void GoneAstray(const std::string& what);

    std::vector<SessionEvent> events_;
    SessionRecorder* recorder_;
    std::size_t next_ = 0;
    std::size_t frames_ = 0;
    std::string astray_;
};

}  // namespace engine
