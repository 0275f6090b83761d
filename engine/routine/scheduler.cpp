#include "engine/routine/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"

namespace engine {

using detail::RoutineState;
using detail::WaitKind;

namespace {
// Frame steps are floats and never sum exactly to a wait; a microsecond short is over.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler() {
    entries_.reserve(256);
    spare_.reserve(256);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_)
        if (entry->root) entry->root.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    std::unique_ptr<RoutineState> state;
    if (!spare_.empty()) {
        state = std::move(spare_.back());
        spare_.pop_back();
        *state = RoutineState{};
    } else {
        state = std::make_unique<RoutineState>();
    }
    state->id = next_id_++;
    state->owner = owner;
    state->root = routine.release();
    state->root.promise().state = state.get();
    state->current = state->root;
    RoutineState& started = *state;
    Link(started);
    entries_.push_back(std::move(state));
    ++live_;
    Resume(started);
    return {started.id};
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    state.wait = WaitKind::None;
    // A trampoline: a routine that calls a child, or a child that returns, stops and names the
    // next frame to run, so the stack stays flat without tail calls.
    state.next = state.current;
    while (auto frame = std::exchange(state.next, {})) frame.resume();
    state.running = false;
    state.carry = 0;
    if (state.finished || state.stop_requested) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (!state.root) return;
    // Destroying the root frame destroys the frames of the child routines it waits on.
    auto root = std::exchange(state.root, {});
    Unlink(state);
    state.finished = true;
    state.condition = nullptr;
    root.destroy();
    --live_;
    has_finished_ = true;
}

void RoutineScheduler::Link(RoutineState& state) {
    if (!state.owner) return;
    detail::OwnedRoutines& list = state.owner->routines_;
    state.previous_of_owner = list.last;
    state.next_of_owner = nullptr;
    (list.last ? list.last->next_of_owner : list.first) = &state;
    list.last = &state;
    state.linked = true;
}

void RoutineScheduler::Unlink(RoutineState& state) {
    if (!state.linked) return;
    detail::OwnedRoutines& list = state.owner->routines_;
    (state.previous_of_owner ? state.previous_of_owner->next_of_owner : list.first) =
        state.next_of_owner;
    (state.next_of_owner ? state.next_of_owner->previous_of_owner : list.last) =
        state.previous_of_owner;
    state.previous_of_owner = state.next_of_owner = nullptr;
    state.linked = false;
}

RoutineState* RoutineScheduler::Find(uint64_t id) const {
    const auto it = std::lower_bound(
        entries_.begin(), entries_.end(), id,
        [](const std::unique_ptr<RoutineState>& entry, uint64_t key) { return entry->id < key; });
    return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    RoutineState* entry = Find(handle.id);
    if (!entry || entry->finished) return;
    End(*entry);
}

void RoutineScheduler::End(RoutineState& state) {
    if (state.running)
        state.stop_requested = true;  // it is on the stack: end it once it yields
    else
        Finish(state);
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    // Taken off the owner's list at once, so nothing of the owner is touched after this (it
    // may be on its way out); one on the stack ends once it yields. Ending a routine may stop
    // others, so the list is read afresh each time.
    while (RoutineState* entry = owner->routines_.first) {
        Unlink(*entry);
        End(*entry);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineState* entry = Find(handle.id);
    return entry && !entry->finished;
}

void RoutineScheduler::Step(float delta_time, float unscaled_delta_time, int64_t frame) {
    const size_t count = entries_.size();  // routines started now wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *entries_[i];
        if (state.finished || state.wait_frame == frame) continue;
        bool ready = false;
        switch (state.wait) {
            case WaitKind::None:
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Seconds:
                state.remaining -= delta_time;
                ready = state.remaining <= kTimeTolerance;
                break;
            case WaitKind::RealSeconds:
                state.remaining -= unscaled_delta_time;
                ready = state.remaining <= kTimeTolerance;
                break;
            case WaitKind::Until:
                ready = state.condition();
                break;
            case WaitKind::While:
                ready = !state.condition();
                break;
        }
        if (!ready) continue;
        if (state.wait == WaitKind::Seconds || state.wait == WaitKind::RealSeconds)
            state.carry = std::max(0.0, -state.remaining);
        Resume(state);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!has_finished_) return;
    has_finished_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->finished)
            spare_.push_back(std::move(entries_[i]));
        else
            entries_[kept++] = std::move(entries_[i]);
    }
    entries_.resize(kept);
}

}  // namespace engine
