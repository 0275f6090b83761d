// Effects in flight: what a tick costs while pooled effects (coins, damage numbers) are
// switched on and off, against a quiet tick of the same world, and whether memory stays flat
// over hours of them. Each effect object starts a routine and a tween when it comes on and
// switches itself off after a second, as the game's flying coins do.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "engine/core/world.h"
#include "engine/platform/resident_memory.h"
#include "engine/tween/transform_tweens.h"

namespace {

constexpr float kStep = 1.0f / 60;

class Effect : public engine::Behaviour {
  public:
    void OnEnable() override { StartCoroutine(Fly()); }

  private:
    engine::Routine Fly() {
        engine::DOMoveY(transform(), 4, 0.9f);
        co_await engine::Seconds{1};
        gameObject().SetActive(false);
    }
};

class Waiter : public engine::Behaviour {
  public:
    void Start() override { StartCoroutine(WaitLong()); }

  private:
    engine::Routine WaitLong() { co_await engine::Seconds{1000}; }
};

class Idle : public engine::Behaviour {};

// A world like the battle's: idle behaviours, long waits, and a pool of effects.
class EffectsWorld {
  public:
    EffectsWorld() {
        for (int i = 0; i < 600; ++i) engine::CreateGameObject("idle").AddComponent<Idle>();
        for (int i = 0; i < 200; ++i) engine::CreateGameObject("waiter").AddComponent<Waiter>();
        for (int i = 0; i < 10; ++i) world_.Tick(kStep);
    }

    // One tick that first switches `spawn` effects on, from the pool or new.
    void Tick(int spawn) {
        for (int i = 0; i < spawn; ++i) Spawn();
        world_.Tick(kStep);
    }

    const std::string& error() const { return error_; }  // a plain world always starts

  private:
    void Spawn() {
        for (size_t tried = 0; tried < pool_.size(); ++tried) {
            next_ = (next_ + 1) % pool_.size();
            if (!pool_[next_]->activeSelf()) {
                pool_[next_]->SetActive(true);
                return;
            }
        }
        engine::GameObject& object = engine::CreateGameObject("effect");
        object.AddComponent<Effect>();
        pool_.push_back(&object);
    }

    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    std::vector<engine::GameObject*> pool_;
    size_t next_ = 0;
    std::string error_;
};

// Arg: effects switched on per tick (each lives a second, so 60 times as many are in flight).
// `vs_quiet` is a tick's cost over a tick of the same world without effects; it should grow in
// step with the effects in flight.
void BM_EffectsTick(benchmark::State& state) {
    bench::CompareWithQuiet<EffectsWorld>(state, static_cast<int>(state.range(0)), 120, 6000);
}
BENCHMARK(BM_EffectsTick)->Arg(0)->Arg(10)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ten game hours of ten effects a tick: resident memory after the tenth hour against the first.
void BM_EffectsMemoryOverHours(benchmark::State& state) {
    constexpr int kTicksPerHour = 3600 * 60;
    for (auto _ : state) {
        EffectsWorld world;
        for (int i = 0; i < kTicksPerHour; ++i) world.Tick(10);
        const int64_t first_hour = engine::ResidentBytes();
        for (int i = 0; i < 9 * kTicksPerHour; ++i) world.Tick(10);
        state.counters["rss_growth_kb"] =
            benchmark::Counter(static_cast<double>(engine::ResidentBytes() - first_hour) / 1024);
    }
}
BENCHMARK(BM_EffectsMemoryOverHours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
