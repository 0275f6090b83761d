// The timed return of pooled objects.
#include "game/framework/pools/pool_component.h"

namespace {
constexpr float kShortestDuration = 0.01f;
}

void PoolComponent::OnEnable() {
    if (duration < kShortestDuration) return;
    // A timer left from an earlier enabling is stopped first; otherwise its older deadline could
    // hand the object back in the middle of its new use.
    if (handleRoutine) StopCoroutine(handleRoutine);
    handleRoutine = StartCoroutine(ReturnAfter(duration));
}

void PoolComponent::OnDisable() {
    if (handleRoutine) StopCoroutine(handleRoutine);
}

engine::Routine PoolComponent::ReturnAfter(float seconds) {
    co_await engine::Seconds{seconds};
    ReturnPools();
}
