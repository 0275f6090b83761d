/*
 * Links nested coroutines into one chain that shares a single RoutineState. Awaiting a child gives
 * it the parent's state and makes it the current handle; when the child ends, the handle goes back
 * to the parent. Nothing here resumes a coroutine: waits and handovers are only recorded in the
 * state, and control returns to whoever resumed the routine.
 */
#include "engine/routine/routine.h"

#include "engine/core/component.h"
#include "engine/core/hook_guard.h"
#include "engine/core/time.h"
#include "engine/routine/scheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test, a self-move would destroy the coroutine it is meant to keep.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (!child.state) return;
    child.state->current = handle_;
    child.state->next = handle_;
}

void Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (!promise.state) return;
    // A stop request skips the waiting parents, so an exception in a child finishes the whole
    // chain.
    if (promise.continuation && !promise.state->stop_requested) {
        promise.state->current = promise.continuation;
        promise.state->next = promise.continuation;
        return;
    }
    promise.state->finished = true;
}

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends, with its callers; the game goes on.
    ReportHookError(state ? state->owner : nullptr, "routine");
    if (state) state->stop_requested = true;
}

namespace {
WaitAwaiter Wait(detail::RoutineState* state, detail::WaitKind kind, float seconds) {
    if (!state) return {true};
    state->wait = kind;
    // The carry shortens one wait only: 1 second with a carry of 0.25 leaves 0.75.
    state->remaining = seconds - state->carry;
    state->carry = 0;
    state->wait_frame = Time::frameCount();
    return {false};
}
}  // namespace

WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return Wait(state, detail::WaitKind::NextFrame, 0);
}
WaitAwaiter Routine::promise_type::await_transform(Seconds s) {
    return Wait(state, detail::WaitKind::Seconds, s.seconds);
}
WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
    return Wait(state, detail::WaitKind::RealSeconds, s.seconds);
}
WaitAwaiter Routine::promise_type::await_transform(Until u) {
    // A condition that already holds, or an empty one, records no wait.
    if (!state || !u.condition || u.condition()) return {true};
    state->condition = std::move(u.condition);
    return Wait(state, detail::WaitKind::Until, 0);
}
WaitAwaiter Routine::promise_type::await_transform(While w) {
    if (!state || !w.condition || !w.condition()) return {true};
    state->condition = std::move(w.condition);
    return Wait(state, detail::WaitKind::While, 0);
}

}  // namespace engine
