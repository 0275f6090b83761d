/*
 * Plays a list of events back through one shared position. NextFrame delivers the inputs before a
 * tick and returns its step; ReadClock takes a reading if one is next. Both move the position on,
 * so calls must come in the recorded order. The first mismatch is noted and the replay goes on.
 */
#include "engine/replay/session_tape.h"

#include "engine/app/application.h"
#include "engine/replay/session_recorder.h"

namespace engine {

SessionTape::SessionTape(std::vector<SessionEvent> events, SessionRecorder* recorder)
    : events_(std::move(events)), recorder_(recorder) {}

std::optional<float> SessionTape::NextFrame() {
    using Kind = SessionEvent::Kind;
    while (next_ < events_.size() && !Application::isQuitRequested()) {
        // The position moves on first, so a clock read made while the event is applied looks at
        // the entry after it.
        const SessionEvent& event = events_[next_++];
        if (event.kind == Kind::WallClock || event.kind == Kind::NoWallClock) {
            GoneAstray("the session read the clock here and the replay did not");
            continue;
        }
        if (event.kind == Kind::Tick) {
            if (recorder_) recorder_->Record(event);
            ++frames_;
            return event.seconds;
        }
        Deliver(event, recorder_);
    }
    return std::nullopt;
}

std::optional<int64_t> SessionTape::ReadClock() {
    using Kind = SessionEvent::Kind;
    std::optional<int64_t> reading;
    if (next_ < events_.size() &&
        (events_[next_].kind == Kind::WallClock || events_[next_].kind == Kind::NoWallClock)) {
        const SessionEvent& event = events_[next_++];
        if (event.kind == Kind::WallClock) reading = event.clock;
    } else if (!AtEnd()) {  // past the end (a ring's, a crash's) the replay goes on its own
        // The entry is not consumed, and the caller gets no reading.
        GoneAstray("the replay read the clock where the session did not");
    }
    if (recorder_) recorder_->Record(SessionEvent::Clock(reading));
    return reading;
}

void SessionTape::GoneAstray(const std::string& what) {
    if (astray_.empty()) astray_ = "after frame " + std::to_string(frames_) + ": " + what;
}

}  // namespace engine
