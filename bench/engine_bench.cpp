// Engine frame benchmarks: the cost of one World::Tick with a typical load of behaviours,
// tweens and routines, and how many heap allocations a steady-state frame makes (ideally 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/bench_support.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"

namespace {

// Counts every allocation in the process, so a benchmark can read how many a frame made.
std::atomic<long long> allocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr float kStep = 1.0f / 60;

class Idle : public engine::Behaviour {
  public:
    void Update() override { ++frames; }
    int frames = 0;
};

class Waiter : public engine::Behaviour {
  public:
    void Start() override { StartCoroutine(WaitLong()); }

  private:
    engine::Routine WaitLong() { co_await engine::Seconds{1000}; }
};

void BM_WorldTick(benchmark::State& state) {
    const bench::TempFolder folder;
    engine::World world{
        engine::WorldOptions{.seed = 1, .data_dir = folder.path(), .echo_log = false}};
    for (int i = 0; i < 1000; ++i) engine::CreateGameObject("idle").AddComponent<Idle>();
    for (int i = 0; i < 500; ++i) {
        engine::Transform& t = engine::CreateGameObject("mover").transform();
        engine::DOMoveX(t, 5, 1.0f + i * 0.001f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 200; ++i) engine::CreateGameObject("waiter").AddComponent<Waiter>();
    // Warm up: starts run, tweens join and read their start values, every list reaches its size.
    for (int i = 0; i < 10; ++i) world.Tick(kStep);

    const long long before = allocations.load();
    for (auto _ : state) world.Tick(kStep);
    const long long made = allocations.load() - before;
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WorldTick)->Unit(benchmark::kMicrosecond);

// Tearing down a parent of N children: linear in N (`/32000` about eight times `/4000`); the
// suite checks the same by counting the siblings searched.
void BM_DestroyCrowdedParent(benchmark::State& state) {
    const bench::TempFolder folder;
    engine::World world{
        engine::WorldOptions{.seed = 1, .data_dir = folder.path(), .echo_log = false}};
    const auto children = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject& parent = engine::CreateGameObject("parent");
        for (int i = 0; i < children; ++i) engine::CreateGameObject("child", &parent.transform());
        engine::Destroy(&parent);
        state.ResumeTiming();
        world.Tick(kStep);
    }
}
BENCHMARK(BM_DestroyCrowdedParent)->Arg(4000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
