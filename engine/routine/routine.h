// Timed routines as C++20 coroutines. A routine runs at once up to its first wait, then the
// world resumes it once per frame when its wait is over:
//
//     engine::Routine SaveSystem() {
//         while (true) { co_await engine::Seconds{60}; Save(); }
//     }
//     StartCoroutine(SaveSystem());
//
// Write routines as member functions taking arguments by value, never as capturing lambdas:
// a lambda's captures die with the lambda, long before the routine ends.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/compat/coroutine.h"

namespace engine {

struct NextFrame {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct Until {
    std::function<bool()> condition;
};
struct While {
    std::function<bool()> condition;
};

namespace detail {
struct RoutineState;
// A behaviour's routines in start order, linked through their states, so stopping them all
// does not look through every routine in flight.
struct OwnedRoutines {
    RoutineState* first = nullptr;
    RoutineState* last = nullptr;
};
}  // namespace detail

class Routine {
  public:
    struct promise_type;
    using Handle = compat::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // co_await of a child routine: it runs now, and the caller continues when it ends. The
    // scheduler resumes the child (no symmetric transfer, so no tail calls are needed).
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

struct WaitAwaiter {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(compat::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

struct Routine::promise_type {
    detail::RoutineState* state = nullptr;
    compat::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    compat::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(Seconds);
    WaitAwaiter await_transform(RealSeconds);
    WaitAwaiter await_transform(Until);
    WaitAwaiter await_transform(While);
    Routine&& await_transform(Routine&& child) { return std::move(child); }
};

// Names one started routine; stays safe to use after the routine has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
