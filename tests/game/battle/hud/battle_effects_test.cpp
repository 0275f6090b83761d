// The battle's effect services: coins fly to their counter in shares that add up to the value,
// each share counted as its coin arrives.
#include "game/battle/hud/battle_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "game/core/data/game_config.h"
#include "game/core/events/action_events.h"
#include "game/core/flow/app_manager.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pool_fx.h"
#include "tests/game/game_state_fixture.h"

namespace {

// Every tick lasts a sixtieth of a second, so a flight takes the same number of steps on each run.
constexpr float kStep = 1.0f / 60;

// Keeps the amount of each AddCoinUI event as its own entry instead of a running total, so the
// test can tell 15 shares of 2 plus one of 10 from a single payment of 40.
class CoinCounter : public engine::Behaviour {
  public:
    std::vector<int32_t> coins;
    void OnCoin(const ActionEvents::AddCoinUI& event) { coins.push_back(event.coins); }
};

class BattleEffectsTest : public GameStateTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(AppManager::LoadGameData(BRINDLEMOOR_CONTENT_DIR "/data").error, "");
        // The template must be known under this key before the pool entry below refers to it, and
        // the id on its PoolFxComponent matches that entry's id.
        engine::Templates::Register(
            "test_coin", [](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& object = engine::CreateGameObject("coin", parent);
                object.AddComponent<PoolFxComponent>().id = PoolEnums::PoolFxId::fx_gold;
                return object;
            });
        engine::World::BuildScope scope(world_);
        engine::CreateGameObject("app").AddComponent<AppManager>();  // flies the coins
        engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
        engine::CreateGameObject("pools").AddComponent<PoolFx>();
        engine::CreateGameObject("fx").AddComponent<PoolFxRegister>().poolData = {
            {PoolEnums::PoolFxId::fx_gold, "test_coin", 0, true}};
        effects_ = &engine::CreateGameObject("effects").AddComponent<BattleEffects>();
    }
    // Adding a half before the cast rounds to the nearest tick: 4 seconds give 240 ticks even if
    // the float division lands just under 240.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) world_.Tick(kStep);
    }

    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    BattleEffects* effects_ = nullptr;
};

}  // namespace

TEST_F(BattleEffectsTest, CoinsFlyInSharesThatAddUpToTheValue) {
    CoinCounter& counter = engine::CreateGameObject("counter").AddComponent<CoinCounter>();
    // Held in a local so that the subscription object lives through every case.
    engine::Subscription coins = ActionExtension::RegisterActionEvent(
        ActionCallback<ActionEvents::AddCoinUI>::Bind(&counter, &CoinCounter::OnCoin));
    struct Case {
        int32_t value, size;
        std::vector<int32_t> shares;
    };
    // With 40 coins and size 15 each coin carries 40 / 15 = 2, which makes 30, and the remaining
    // 10 come as a sixteenth share. With 7 the value is below the size, so seven coins carry 1
    // each. An exact 15 leaves no extra share, and 0 sends nothing.
    const std::vector<Case> cases = {
        {40, 15,
         [] {
             std::vector<int32_t> s(15, 2);
             s.push_back(10);
             return s;
         }()},
        {7, 15, std::vector<int32_t>(7, 1)},
        {15, 15, std::vector<int32_t>(15, 1)},
        {0, 15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        counter.coins.clear();
        effects_->InitFxCoin(c.value, {0, 3, 0}, {-3, 7.5f, 0}, c.size);
        EXPECT_TRUE(counter.coins.empty());  // shares arrive with their coins
        Run(4);
        std::vector<int32_t> got = counter.coins;
        // Both sides are sorted because the order in which coins land is not part of what is
        // checked.
        std::sort(got.begin(), got.end());
        std::vector<int32_t> want = c.shares;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
        // The sum is checked against the value itself, so a mistake in the table of shares could
        // not hide a lost or doubled coin.
        EXPECT_EQ(std::accumulate(got.begin(), got.end(), 0), std::max(c.value, 0));
    }
}
