// What the benchmarks share: this thread's own CPU time (so a busy machine does not count),
// a tick with effects in flight against one without, and a folder of a benchmark's own.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace bench {

// A folder of its own under the system's temporary folder for what a world saves, gone with it.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bm-bench-XXXXXX").string();
        // Never the player's own folder, which an empty path would mean.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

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
