// The game's own effects in the game's own battle: what a tick of the battle costs while damage
// numbers and flying coins are spawned every tick, against a tick of the same battle without
// them. The battle itself still fights, so its quiet tick has the numbers and coins of its own
// hits and kills.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.h"
#include "engine/core/world.h"
#include "game/battle/hud/battle_effects.h"
#include "game/battle/loop/game_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/ui/tutorial/tutorial_manager_extension.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr long kTicks = 3600;  // a game minute: several fights and kills

// A new game, past its loading screen into the battle, on a fixed seed.
class Battle {
  public:
    Battle() {
        error_ = StartGame(BRINDLEMOOR_CONTENT_DIR).error;
        TutorialManagerExtension::TurnOffForThisRun();
        for (int i = 0; i < 180; ++i) world_.Tick(kStep);
        if (error_.empty() && !GameManager::Instance) error_ = "the battle did not start";
    }
    const std::string& error() const { return error_; }

    // One tick that first spawns `numbers` damage numbers and as many single coins flying to
    // the coin counter.
    void Tick(int numbers) {
        if (BattleEffects* effects = BattleEffects::Instance.get(); effects && numbers > 0) {
            for (int k = 0; k < numbers; ++k) effects->InitDamageNumber({1, 1}, "123");
            effects->InitFxCoin(numbers, {1, 1, 0}, {-2, 5, 0}, numbers);
        }
        world_.Tick(kStep);
    }

  private:
    bench::TempFolder folder_;
    engine::World world_{
        engine::WorldOptions{.seed = 7, .data_dir = folder_.path(), .echo_log = false}};
    std::string error_;
};

// Arg: numbers spawned per tick, and as many coins, so /5 is ten effects a tick. `vs_quiet` is
// the battle's tick with them over the same battle's tick without.
void BM_BattleEffectsTick(benchmark::State& state) {
    bench::CompareWithQuiet<Battle>(state, static_cast<int>(state.range(0)), 120, kTicks);
}
BENCHMARK(BM_BattleEffectsTick)
    ->Arg(0)
    ->Arg(5)
    ->Arg(15)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
