// Tweens: a value moved from wherever it is when the tween starts to an end value, over a
// duration, stepped by the world (normal phase after Update, late phase after LateUpdate).
//
// A tween starts on its first update after it was made, once its delay is over, and reads its
// start value at that moment. Each update consumes the frame's time and hands what is left over
// to the next loop. A zero duration ends on the first update, whatever its loops. Tweens are
// pooled: the Tween& a call returns is for chaining settings at once; to reach the tween later
// keep a TweenHandle, which reads as ended instead of reaching whichever tween reuses the slot.
#pragma once

#include <cstdint>
#include <functional>
#include <variant>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };
enum class UpdateType { Normal, Late };

class Transform;

namespace detail {
template <class T>
struct TweenTrack {
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end{};
};

// The common case, a transform's own value, read and written without a type-erased call.
enum class TransformValue : uint8_t {
    Position,
    PositionX,
    PositionY,
    LocalPosition,
    LocalPositionX,
    LocalPositionY,
    LocalScale
};
struct TransformTrack {
    Transform* transform = nullptr;
    TransformValue value = TransformValue::Position;
    Vector3 start{};  // a single axis moves in x, the others stay 0
    Vector3 end{};
    Vector3 get() const;  // transform_tweens.cpp
    void set(Vector3 v) const;
};

using TweenValue =
    std::variant<TweenTrack<float>, TweenTrack<Vector3>, TweenTrack<Color>, TransformTrack>;
}  // namespace detail

class Tween {
  public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings change nothing on a tween that has ended.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // A negative count loops forever (-1 by convention); 0 plays once like 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(UpdateType type);
    Tween& SetUpdate(bool unscaled);  // true: real time, so it runs while the game is paused
    Tween& SetUpdate(UpdateType type, bool unscaled);
    // The key Tweens::Complete, Kill and IsTweening find it by.
    Tween& SetTarget(const void* target);
    // Once this object dies the tween is dropped: no more setter calls, no OnComplete.
    Tween& SetOwner(Ref<Object> owner);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);  // after each step that moved the value

    // Stops it where it is, or at its end value with `complete`; never calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to where its last loop ends (an endless tween stops at its end value). One still
    // waiting on its delay reads its start value now.
    void Complete(bool with_callbacks = false);
    void Pause();
    void Play();

    bool IsActive() const;   // not yet ended, killed or dropped
    bool IsPlaying() const;  // active and not paused
    const void* target() const { return target_; }

  private:
    friend class TweenSystem;
    friend class TweenHandle;
    enum class State : uint8_t { Free, Waiting, Running, Ended };

    Tween() = default;
    void Advance(float delta);
    void Begin();
    void End(bool with_callbacks);
    void Apply(float eased);
    float EasedProgress(float t) const;
    bool IsOwnerGone() const { return has_owner_ && !owner_; }
    void Reset();

    // What each step reads first, together at the front.
    State state_ = State::Free;
    UpdateType update_type_ = UpdateType::Normal;
    bool unscaled_ = false;
    bool paused_ = false;
    bool has_owner_ = false;
    Ease ease_ = Ease::OutQuad;
    LoopType loop_type_ = LoopType::Restart;
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    int64_t loops_done_ = 0;
    Ref<Object> owner_;
    detail::TweenValue value_;
    std::function<void()> on_update_;
    std::function<void()> on_complete_;
    const void* target_ = nullptr;
    uint64_t serial_ = 0;
    int slot_ = -1;
};

// A lasting reference to one tween. Implicit from Tween&, so `TweenHandle pop = DOScale(...)`.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(const Tween& tween) : slot_(tween.slot_), serial_(tween.serial_) {}

    Tween* get() const;  // null once that tween has ended
    bool IsActive() const { return get() != nullptr; }
    bool IsPlaying() const;
    void Kill(bool complete = false);
    void Complete(bool with_callbacks = false);

  private:
    int slot_ = -1;
    uint64_t serial_ = 0;
};

namespace Tweens {
// With no world, or an empty getter or setter, these return an inert tween that never runs.
Tween& To(std::function<float()> getter, std::function<void(float)> setter, float end,
          float duration);
Tween& To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
          float duration);
Tween& To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
          float duration);

// Per target key; a null key matches nothing.
void Complete(const void* target, bool with_callbacks = false);
void Kill(const void* target, bool complete = false);
bool IsTweening(const void* target);
}  // namespace Tweens

}  // namespace engine
