// What a tick costs with effects in flight against without, in this thread's own CPU time, so
// a busy machine does not count.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

namespace bench {

inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// CPU seconds per tick over `ticks` ticks timed as a whole: a clock read per tick would count.
template <class Scene>
double SecondsPerTick(Scene& scene, int spawn, long ticks) {
    const double start = ThreadSeconds();
    for (long i = 0; i < ticks; ++i) scene.Tick(spawn);
    return (ThreadSeconds() - start) / static_cast<double>(ticks);
}

// A new `Scene` ticked quiet, then another with `spawn` effects switched on each tick (after
// `warmup` ticks, so its pools reach their size), `ticks` ticks each. Counters: both ticks in
// microseconds and `vs_quiet`, their ratio.
template <class Scene>
void CompareWithQuiet(benchmark::State& state, int spawn, long warmup, long ticks) {
    double quiet = 0, busy = 0;
    for (auto _ : state) {
        {
            Scene scene;
            if (!scene.error().empty()) return state.SkipWithError(scene.error().c_str());
            quiet = SecondsPerTick(scene, 0, ticks);
        }
        Scene scene;
        for (long i = 0; i < warmup; ++i) scene.Tick(spawn);
        busy = SecondsPerTick(scene, spawn, ticks);
    }
    state.counters["quiet_us"] = benchmark::Counter(quiet * 1e6);
    state.counters["busy_us"] = benchmark::Counter(busy * 1e6);
    state.counters["vs_quiet"] = benchmark::Counter(busy / quiet);
}

}  // namespace bench
