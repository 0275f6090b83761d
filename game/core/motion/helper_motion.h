// The small motions that give items and rewards their feel: two items bouncing before they
// merge, a slide, a pop when put down, and a reward flying along a sideways arc to a counter.
#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace Helper {

// Every motion first completes the tweens still running on its objects, callbacks included.

// Both items move to the local `position`, part by one unit each way and meet again after
// 0.4 s; OnCompleted comes with tf2's return.
void FxMergeTwo(engine::Vector3 position, engine::Transform& tf1, engine::Transform& tf2,
                std::function<void()> OnCompleted = {});
// A 0.2 s slide to the world `position`.
void FxMoveNode(engine::Vector3 position, engine::Transform& tf1,
                std::function<void()> OnCompleted = {});
// The item pops to 1.3 times the scale it has now and settles back in 0.1 s.
void FxPutNode(engine::Transform& tf1, std::function<void()> OnCompleted = {});
// Flies tf1 to `position` (x and y) along FollowArc, run on the AppManager so that it outlives
// the scene's own routines; nothing happens, not even OnCompleted, without one.
void Fx2DMoveTo(engine::Vector3 position, engine::Transform& tf1,
                std::function<void()> OnCompleted = {});

// Once per frame until `duration` seconds per unit of the distance have passed; the mover
// bows to a random side by up to 2 units. A mover that dies on the way ends it silently.
engine::Routine FollowArc(engine::Ref<engine::GameObject> mover, engine::Vector2 start,
                          engine::Vector2 end, float duration, std::function<void()> oncompleted);

}  // namespace Helper
