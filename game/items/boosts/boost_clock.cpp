// A countdown routine per boost phase, on game time.
#include "game/items/boosts/boost_clock.h"

#include <utility>

// Runs each countdown as its own coroutine, so several can overlap without sharing any state.
engine::RoutineHandle BoostClock::RunTime(float time, std::function<void()> OnCompleted,
                                          std::function<void(float)> OnUpdate) {
    return StartCoroutine(CountDown(time, std::move(OnCompleted), std::move(OnUpdate)));
}

engine::Routine BoostClock::CountDown(float time, std::function<void()> OnCompleted,
                                      std::function<void(float)> OnUpdate) {
    if (OnUpdate) OnUpdate(time);
    // A time of 2 reports 2, 1, 0 and then completes; 0 reports once and completes without
    // waiting.
    while (time > 0) {
        co_await engine::Seconds{1};
        time -= 1;
        if (OnUpdate) OnUpdate(time);
    }
    if (OnCompleted) OnCompleted();
}
