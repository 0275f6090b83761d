// One tween's settings and its step: delay, start capture, loops with carried-over time, end.
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/tween/tween_system.h"

namespace engine {
namespace {

// Unclamped: back eases overshoot on purpose.
float Blend(float a, float b, float k) {
    return a + (b - a) * k;
}
Vector3 Blend(Vector3 a, Vector3 b, float k) {
    return a + (b - a) * k;
}
Color Blend(Color a, Color b, float k) {
    return {Blend(a.r, b.r, k), Blend(a.g, b.g, k), Blend(a.b, b.b, k), Blend(a.a, b.a, k)};
}

float NonNegative(float seconds) {
    return seconds > 0 ? seconds : 0;
}  // NaN too

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (IsActive()) ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Only before the start; a repeated call replaces what is left of the delay instead of adding
    // to it.
    if (state_ == State::Waiting) delay_ = NonNegative(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!IsActive()) return *this;
    // Stored as -1 for endless or at least 1, the two forms Advance and End test for.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loop_type_ = type;
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type) {
    if (!IsActive() || update_type_ == type) return *this;
    update_type_ = type;
    if (TweenSystem* system = TweenSystem::instance()) system->PhaseChanged();
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (IsActive()) unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool unscaled) {
    return SetUpdate(type).SetUpdate(unscaled);
}

Tween& Tween::SetTarget(const void* target) {
    if (IsActive()) target_ = target;
    return *this;
}

Tween& Tween::SetOwner(Ref<Object> owner) {
    if (!IsActive()) return *this;
    owner_ = owner;
    has_owner_ = true;  // an owner already dead drops the tween on its first update
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (IsActive()) on_complete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (IsActive()) on_update_ = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    // Must come before the state is set, since Complete does nothing on a tween that is no longer
    // active.
    if (complete) Complete(false);
    state_ = State::Ended;
}

void Tween::Complete(bool with_callbacks) {
    if (!IsActive()) return;
    if (state_ == State::Waiting) Begin();
    // The getter called by Begin may have ended the tween, so the state is read again.
    if (state_ == State::Running) End(with_callbacks);
}

void Tween::Pause() {
    paused_ = true;
}
void Tween::Play() {
    paused_ = false;
}

bool Tween::IsActive() const {
    // A tween whose owner died counts as over at once, even before Advance marks it Ended.
    return (state_ == State::Waiting || state_ == State::Running) && !IsOwnerGone();
}

bool Tween::IsPlaying() const {
    return IsActive() && !paused_;
}

// Order matters: the owner is checked before the pause, so a paused tween is still dropped, and
// the pause before the delay, so a paused tween does not use up its delay.
void Tween::Advance(float delta) {
    if (IsOwnerGone()) {
        state_ = State::Ended;  // dropped silently: its target is gone
        return;
    }
    if (paused_) return;
    if (state_ == State::Waiting) {
        if (delay_ > delta) {
            delay_ -= delta;
            return;
        }
        // With a delay of 0.3 and a delta of 0.5, the remaining 0.2 goes into the first loop.
        delta -= delay_;
        delay_ = 0;
        Begin();
        if (state_ != State::Running) return;  // the getter ended it
    }
    // Also keeps the divisions below away from a zero duration.
    if (!(duration_ > 0)) return End(true);
    elapsed_ += delta;
    if (elapsed_ >= duration_) {
        // Whole loops at once: a long frame over a short loop must not spin.
        const double wraps = std::floor(static_cast<double>(elapsed_) / duration_);
        // Duration 0.5, loops_done_ 1 and elapsed_ 1.2 give 2 wraps: with 3 loops that ends the
        // tween, while an endless one goes to loops_done_ 3 with 0.2 carried over.
        if (loops_ >= 0 && static_cast<double>(loops_done_) + wraps >= loops_) return End(true);
        loops_done_ += static_cast<int64_t>(wraps);
        elapsed_ = std::fmod(elapsed_, duration_);
    }
    Apply(EasedProgress(elapsed_ / duration_));
    // The setter may have killed the tween, and then no update is reported.
    if (state_ == State::Running && on_update_) on_update_();
}

void Tween::Begin() {
    // Set before the getter runs, so a getter that kills the tween is not overruled.
    state_ = State::Running;
    std::visit([](auto& track) { track.start = track.get(); }, value_);
}

void Tween::End(bool with_callbacks) {
    // Ended before any user code runs, so a setter or callback that completes or kills this
    // target again finds this tween already over.
    state_ = State::Ended;
    // An even number of yoyo loops finishes back at the start: 2 loops end at 0, 3 at 1.
    const bool ends_at_start = loop_type_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
    Apply(ends_at_start ? 0.0f : 1.0f);
    if (with_callbacks && on_complete_) on_complete_();
}

void Tween::Apply(float eased) {
    std::visit([eased](auto& track) { track.set(Blend(track.start, track.end, eased)); }, value_);
}

float Tween::EasedProgress(float t) const {
    // Odd loops mirror the time before easing, so the way back retraces the same curve: OutQuad at
    // t = 0.25 gives 0.9375 backwards.
    const bool backwards = loop_type_ == LoopType::Yoyo && loops_done_ % 2 == 1;
    return EvaluateEase(ease_, backwards ? 1 - t : t);
}

// Leaves serial_ and slot_ alone; the Free state makes settings on the emptied tween do nothing.
void Tween::Reset() {
    // Drops the callables now, so what they captured does not outlive the tween.
    value_ = {};
    on_complete_ = nullptr;
    on_update_ = nullptr;
    owner_ = {};
    target_ = nullptr;
    loops_done_ = 0;
    duration_ = delay_ = elapsed_ = 0;
    loops_ = 1;
    ease_ = Ease::OutQuad;
    loop_type_ = LoopType::Restart;
    update_type_ = UpdateType::Normal;
    state_ = State::Free;
    unscaled_ = paused_ = has_owner_ = false;
}

Tween* TweenHandle::get() const {
    TweenSystem* system = TweenSystem::instance();
    // Looked up on each call instead of caching a pointer, so a reused slot is told apart by its
    // serial.
    return system ? system->Find(slot_, serial_) : nullptr;
}

bool TweenHandle::IsPlaying() const {
    Tween* tween = get();
    return tween && tween->IsPlaying();
}

void TweenHandle::Kill(bool complete) {
    if (Tween* tween = get()) tween->Kill(complete);
}

void TweenHandle::Complete(bool with_callbacks) {
    if (Tween* tween = get()) tween->Complete(with_callbacks);
}

}  // namespace engine
