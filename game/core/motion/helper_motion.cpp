// The motions of items and rewards: tweens for the inventory, a per-frame arc for rewards.
#include "game/core/motion/helper_motion.h"

#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/flow/app_manager.h"

namespace Helper {

namespace {

constexpr float kMergeSpread = 1.0f;
// The time of one leg; out and back together take twice this, 0.4 s.
constexpr float kMergeHalfTime = 0.2f;
constexpr float kMoveTime = 0.2f;
constexpr float kPutScale = 1.3f;
constexpr float kPutTime = 0.1f;
// Multiplied by the distance, so speed rather than time is constant: 5 units take 0.3 s, 10 units
// 0.6 s.
constexpr float kArcSecondsPerUnit = 0.06f;
constexpr float kArcMaxBow = 2.0f;
constexpr float kDegToRad = 0.017453292f;

// Out by one unit, then back to x; `then` runs when it is back.
void BounceX(engine::Transform& tf, float x, float out, std::function<void()> then) {
    engine::Transform* target = &tf;  // the tween dies with its object, so this never dangles
    // The way back can only be created in the callback, once the way out has ended. It aims at the
    // absolute x, not at a step back, so no error adds up.
    engine::DOLocalMoveX(tf, x + out, kMergeHalfTime)
        .OnComplete([target, x, then = std::move(then)] {
            engine::Tween& back = engine::DOLocalMoveX(*target, x, kMergeHalfTime);
            if (then) back.OnComplete(then);
        });
}

}  // namespace

void FxMergeTwo(engine::Vector3 position, engine::Transform& tf1, engine::Transform& tf2,
                std::function<void()> OnCompleted) {
    // Completing has to come before the positions are written: a tween still running would
    // otherwise go on moving the item away from the place set below.
    engine::Tweens::Complete(&tf1, true);
    engine::Tweens::Complete(&tf2, true);
    tf1.localPosition = position;
    tf2.localPosition = position;
    BounceX(tf1, position.x, -kMergeSpread, {});
    // Both items take the same time, so a single callback on tf2 stands for the pair; tf1 gets an
    // empty one.
    BounceX(tf2, position.x, kMergeSpread, std::move(OnCompleted));
}

void FxMoveNode(engine::Vector3 position, engine::Transform& tf1,
                std::function<void()> OnCompleted) {
    engine::Tweens::Complete(&tf1, true);
    engine::Tween& move = engine::DOMove(tf1, position, kMoveTime);
    if (OnCompleted) move.OnComplete(std::move(OnCompleted));
}

void FxPutNode(engine::Transform& tf1, std::function<void()> OnCompleted) {
    // Read before completing: a put that interrupts a put must settle at the scale it found.
    const engine::Vector3 scale = tf1.localScale;
    engine::Tweens::Complete(&tf1, true);
    tf1.localScale = scale * kPutScale;
    // OutBack overshoots its target, so an item of scale 1 starts at 1.3, dips a little below 1
    // and then settles there.
    engine::Tween& pop = engine::DOScale(tf1, scale, kPutTime).SetEase(engine::Ease::OutBack);
    if (OnCompleted) pop.OnComplete(std::move(OnCompleted));
}

void Fx2DMoveTo(engine::Vector3 position, engine::Transform& tf1,
                std::function<void()> OnCompleted) {
    AppManager* app = AppManager::InstanceAwake();
    if (app == nullptr) return;
    // Start and end are read once, here: a target that moves during the flight is not followed.
    app->StartCoroutine(FollowArc(&tf1.gameObject(), tf1.position().xy(), position.xy(),
                                  kArcSecondsPerUnit, std::move(OnCompleted)));
}

// The parameters are taken by value because the coroutine keeps its own copies across frames, long
// after the caller's arguments are gone.
engine::Routine FollowArc(engine::Ref<engine::GameObject> mover, engine::Vector2 start,
                          engine::Vector2 end, float duration, std::function<void()> oncompleted) {
    const engine::Vector2 direction = end - start;
    const float total = direction.magnitude() * duration;
    // The sign picks the side and the size the width of the bow, drawn once so that the whole
    // flight follows one curve.
    const float radius = engine::Random::Range(-kArcMaxBow, kArcMaxBow);
    float elapsed = 0;
    // With start equal to end the total is 0: the loop is skipped, which also avoids dividing by
    // zero, and oncompleted runs at once.
    while (elapsed < total) {
        co_await engine::NextFrame{};
        // Tested after each wait, since the object can be destroyed while the routine is
        // suspended.
        if (!mover) co_return;
        elapsed += engine::Time::deltaTime();
        const float a = elapsed / total;
        // Half a sine wave: 0 at the start, the full radius at a = 0.5 and back to 0 at a = 1. It
        // shifts x only, so a level flight speeds up and slows down instead of curving.
        const float bow = std::sin(a * 180 * kDegToRad) * radius;
        mover->transform().SetPosition(
            {start.x + a * direction.x + bow, start.y + a * direction.y, 0});
    }
    if (oncompleted) oncompleted();
}

}  // namespace Helper
