// The world's tween runner: a pool of reusable tweens, stepped after Update (normal phase) and
// after LateUpdate (late phase). Game code reaches it through Tweens:: and the DO* shortcuts.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenSystem : public FrameSystem {
    friend class Tween;

  public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    static TweenSystem* instance() { return instance_; }

    void AfterUpdate() override { Step(UpdateType::Normal); }
    void AfterLateUpdate() override { Step(UpdateType::Late); }

    // A tween that first updates on this system's next step.
    Tween& Create(detail::TweenValue value, float duration);
    Tween* Find(int slot, uint64_t serial) const;
    void Complete(const void* target, bool with_callbacks);
    void Kill(const void* target, bool complete);
    bool IsTweening(const void* target) const;

    // What Tweens:: hands out when it cannot make a tween: ended, so every call on it is a no-op.
    static Tween& Inert();

  private:
    void Step(UpdateType phase);
    void Release(Tween& tween);
    // A tween that changed its phase after joining moves to the other phase's list.
    void PhaseChanged() { phase_changed_ = true; }
    void SortByPhase();
    std::vector<Tween*>& ActiveIn(UpdateType phase) {
        return phase == UpdateType::Normal ? normal_ : late_;
    }
    template <class Visit>
    void ForEachOf(const void* target, Visit visit);

    static inline TweenSystem* instance_ = nullptr;
    // Serials stay unique across worlds, so a handle kept from an old world never matches.
    static inline uint64_t next_serial_ = 1;

    std::vector<std::unique_ptr<Tween>> pool_;  // owns every tween; addresses stay put
    std::vector<Tween*> free_;
    // Walked by Step, one list per phase; they change only before and after a walk.
    std::vector<Tween*> normal_;
    std::vector<Tween*> late_;
    std::vector<Tween*> pending_;  // made since the last walk
    bool phase_changed_ = false;
};

}  // namespace engine
