// The tween runner and the Tweens:: entry points.
#include "engine/tween/tween_system.h"

#include <utility>

#include "engine/core/hook_guard.h"
#include "engine/core/time.h"

namespace engine {

// Runs tweens from a reusable pool. Create takes a freed or new tween and queues it in pending_;
// the next Step, of either phase, files it in the list for its update type. Step then advances the
// list of its own phase and returns the ended tweens there to free_. A slot together with a serial
// identifies one use of a pooled tween. The Tweens:: functions forward to the registered instance,
// and without one they give an inert tween, false or no action.
TweenSystem::TweenSystem() {
    instance_ = this;
    pool_.reserve(256);
    free_.reserve(256);
    normal_.reserve(256);
    late_.reserve(64);
    pending_.reserve(64);
}

TweenSystem::~TweenSystem() {
    // If a newer system has registered itself meanwhile, its pointer must survive the end of this
    // one.
    if (instance_ == this) instance_ = nullptr;
}

Tween& TweenSystem::Inert() {
    static Tween inert;
    // The one static tween is shared by every failed request, so its state is set again on each
    // call, whatever an earlier caller did to it.
    inert.state_ = Tween::State::Ended;
    return inert;
}

Tween& TweenSystem::Create(detail::TweenValue value, float duration) {
    Tween* tween = nullptr;
    if (free_.empty()) {
        pool_.push_back(std::unique_ptr<Tween>(new Tween()));
        tween = pool_.back().get();
        // The slot is the tween's index in pool_, which never shrinks. It is assigned only here,
        // so a recycled tween has to keep it through Reset.
        tween->slot_ = static_cast<int>(pool_.size() - 1);
    } else {
        tween = free_.back();
        free_.pop_back();
    }
    tween->value_ = std::move(value);
    tween->duration_ = duration > 0 ? duration : 0;  // NaN too
    // Each use gets a new serial: if slot 3 was serial 10 and is reused as 11, Find(3, 10) returns
    // null instead of the new tween.
    tween->serial_ = next_serial_++;
    tween->state_ = Tween::State::Waiting;
    // Create may be called from a callback inside Step's walk, where growing the active list would
    // invalidate the loop's iterators.
    pending_.push_back(tween);
    return *tween;
}

Tween* TweenSystem::Find(int slot, uint64_t serial) const {
    if (slot < 0 || static_cast<size_t>(slot) >= pool_.size()) return nullptr;
    Tween* tween = pool_[slot].get();
    return tween->serial_ == serial && tween->IsActive() ? tween : nullptr;
}

template <class Visit>
void TweenSystem::ForEachOf(const void* target, Visit visit) {
    // A null target would otherwise match every tween that has no target.
    if (!target) return;
    // Sizes taken first: tweens that a callback makes now are left alone, and indexing (not
    // iterators) survives pending_ growing under us.
    for (std::vector<Tween*>* list : {&normal_, &late_, &pending_}) {
        const size_t count = list->size();
        for (size_t i = 0; i < count; ++i)
            if ((*list)[i]->target_ == target) visit(*(*list)[i]);
    }
}

void TweenSystem::Complete(const void* target, bool with_callbacks) {
    ForEachOf(target, [with_callbacks](Tween& tween) { tween.Complete(with_callbacks); });
}

void TweenSystem::Kill(const void* target, bool complete) {
    ForEachOf(target, [complete](Tween& tween) { tween.Kill(complete); });
}

// Pending tweens count before their first step. Ended ones stay listed until their phase is swept,
// hence the IsActive check.
bool TweenSystem::IsTweening(const void* target) const {
    if (!target) return false;
    for (const auto* list : {&normal_, &late_, &pending_})
        for (const Tween* tween : *list)
            if (tween->target_ == target && tween->IsActive()) return true;
    return false;
}

void TweenSystem::Step(UpdateType phase) {
    // Tweens made since the last walk join now; those made during this walk wait for the next.
    for (Tween* tween : pending_) ActiveIn(tween->update_type_).push_back(tween);
    pending_.clear();
    if (phase_changed_) SortByPhase();

    std::vector<Tween*>& active = ActiveIn(phase);
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    for (Tween* tween : active) {
        // An earlier callback in this walk may have ended this tween or changed its phase; a moved
        // one must not advance here.
        if (tween->update_type_ != phase || tween->state_ == Tween::State::Ended) continue;
        try {
            tween->Advance(tween->unscaled_ ? unscaled : scaled);
        } catch (...) {
            // A setter or callback that threw ends its tween, which would only throw again.
            tween->state_ = Tween::State::Ended;
            ReportHookError(tween->owner_.get(), "tween");
        }
    }

    // Compacts the list in place, keeping its order: A, B (ended), C becomes A, C with kept at 2.
    // Waiting until the walk is over means no tween is recycled while the loop above can still
    // reach it.
    size_t kept = 0;
    for (Tween* tween : active) {
        if (tween->state_ == Tween::State::Ended)
            Release(*tween);
        else
            active[kept++] = tween;
    }
    active.resize(kept);
    if (phase_changed_) SortByPhase();  // one changed during the walk: the late walk takes it
}

// One call is enough: a tween pushed onto the other list already matches that list's phase, so the
// second pass keeps it. The push never touches the vector being looped over.
void TweenSystem::SortByPhase() {
    phase_changed_ = false;
    for (UpdateType phase : {UpdateType::Normal, UpdateType::Late}) {
        std::vector<Tween*>& list = ActiveIn(phase);
        std::vector<Tween*>& other =
            ActiveIn(phase == UpdateType::Normal ? UpdateType::Late : UpdateType::Normal);
        size_t kept = 0;
        for (Tween* tween : list) {
            if (tween->update_type_ == phase)
                list[kept++] = tween;
            else
                other.push_back(tween);
        }
        list.resize(kept);
    }
}

// The caller must also drop the tween from its list, or the next Create would hand out an object
// that is still being walked.
void TweenSystem::Release(Tween& tween) {
    tween.Reset();
    free_.push_back(&tween);
}

namespace Tweens {
namespace {

template <class T>
Tween& Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    TweenSystem* system = TweenSystem::instance();
    // An empty std::function would throw when called, so it is refused here; neither function is
    // called at this point.
    if (!system || !getter || !setter) return TweenSystem::Inert();
    return system->Create(detail::TweenTrack<T>{std::move(getter), std::move(setter), T{}, end},
                          duration);
}

}  // namespace

Tween& To(std::function<float()> getter, std::function<void(float)> setter, float end,
          float duration) {
    return Make(std::move(getter), std::move(setter), end, duration);
}

Tween& To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
          float duration) {
    return Make(std::move(getter), std::move(setter), end, duration);
}

Tween& To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
          float duration) {
    return Make(std::move(getter), std::move(setter), end, duration);
}

void Complete(const void* target, bool with_callbacks) {
    if (TweenSystem* system = TweenSystem::instance()) system->Complete(target, with_callbacks);
}

void Kill(const void* target, bool complete) {
    if (TweenSystem* system = TweenSystem::instance()) system->Kill(target, complete);
}

bool IsTweening(const void* target) {
    TweenSystem* system = TweenSystem::instance();
    return system && system->IsTweening(target);
}

}  // namespace Tweens
}  // namespace engine
