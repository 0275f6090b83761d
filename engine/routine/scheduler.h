// The world's routine scheduler: one entry per started routine, resumed in start order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class Behaviour;

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While };

struct RoutineState {
    // What the frame's step reads of every routine comes first, in one cache line.
    WaitKind wait = WaitKind::None;
    bool finished = false;
    bool running = false;
    bool stop_requested = false;
    bool linked = false;  // in its owner's list
    int64_t wait_frame = -1;
    double remaining = 0;
    double carry = 0;  // time a finished wait overshot, handed to the next wait
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    RoutineState* previous_of_owner = nullptr;
    RoutineState* next_of_owner = nullptr;
    Routine::Handle root;
    compat::coroutine_handle<> current;  // the innermost routine, the one that waits
    compat::coroutine_handle<> next;     // a call or return hands over here; Resume runs it
    std::function<bool()> condition;
};
}  // namespace detail

class RoutineScheduler {
  public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t count() const { return live_; }

    // Once per frame, after the normal-phase tweens.
    void Step(float delta_time, float unscaled_delta_time, int64_t frame);

  private:
    void Resume(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);
    void End(detail::RoutineState& state);  // now, or as it yields if it is on the stack
    void Compact();
    static void Link(detail::RoutineState& state);
    static void Unlink(detail::RoutineState& state);
    // The live entry with this id, or null: entries stay in start order, so ids ascend.
    detail::RoutineState* Find(uint64_t id) const;

    std::vector<std::unique_ptr<detail::RoutineState>> entries_;
    // Reused, so steady state allocates nothing.
    std::vector<std::unique_ptr<detail::RoutineState>> spare_;
    uint64_t next_id_ = 1;
    size_t live_ = 0;
    bool has_finished_ = false;
};

}  // namespace engine
