// The interstitial's listener on the battle: every new hero replaces the holder marker, and a
// death shows the interstitial a second later.
#include "game/ads/interstitial/death_interstitial.h"

#include <gtest/gtest.h>

#include "engine/assets/templates.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/ads/interstitial/inter_ad.h"
#include "game/battle/hero/player.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/save_game.h"
#include "tests/game/ads/fake_ad_service.h"
#include "tests/game/game_state_fixture.h"

namespace {

// Builds a small battle with a bare hero, an interstitial holder and the listener under test, then
// kills the hero and restarts the battle. SetUp registers the two templates by name, joins the
// listener to the battle and runs one frame, so a marker and a loaded interstitial are there when
// the test begins. The test then checks the shared record on both sides of the delay, and checks
// that a second hero brings a new marker.
constexpr float kFrame = 1.0f / 60;
constexpr const char* kHolderTag = "test_holder";

class DeathInterstitialTest : public GameStateTest {
  protected:
    void SetUp() override {
        SaveGame::is_new_game = false;  // a later session: a first one shows no interstitial
        ASSERT_EQ(AppManager::LoadGameData(BRINDLEMOOR_CONTENT_DIR "/data").error, "");
        engine::Templates::Register(
            "test_hero", [](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& object = engine::CreateGameObject("hero", parent);
                object.AddComponent<Player>();
                return object;
            });
        engine::Templates::Register(
            kHolderTag, [](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& object = engine::CreateGameObject(kHolderTag, parent);
                object.tag = kHolderTag;
                return object;
            });
        {
            engine::World::BuildScope scope(world_);
            engine::GameObject& inter = engine::CreateGameObject("inter");
            inter.tag = InterAd::kTag;
            inter.AddComponent<InterAd>();
            battle_ = &engine::CreateGameObject("battle").AddComponent<GameManager>();
            battle_->playerTemplate = "test_hero";
            auto& listener = engine::CreateGameObject("listener").AddComponent<DeathInterstitial>();
            listener.AdHolderTemplate = kHolderTag;
            listener.ad_holder_tag = kHolderTag;
            // Joined before the first frame, so the first hero is heard too: the test expects his
            // marker as soon as SetUp is done.
            listener.Listen(*battle_);
        }
        world_.Tick(kFrame);  // the interstitial starts and loads
    }
    void TearDown() override { GameManager::ResetInstance(); }
    void Run(float seconds) {
        // The added half rounds to the nearest frame, so a product just under a whole number does
        // not lose one. With a delay of 1 second the test runs 54 frames, then 12 more, and so
        // looks at 0.9 and 1.1 seconds.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world_.Tick(kFrame);
    }

    fake_ads::Installed fake_;
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    GameManager* battle_ = nullptr;
};

}  // namespace

TEST_F(DeathInterstitialTest, EachHeroGetsAFreshHolderAndHisDeathShowsTheInterstitial) {
    const engine::Ref<engine::GameObject> first = engine::FindWithTag(kHolderTag);
    ASSERT_TRUE(first);

    battle_->GetPlayer()->DoHit(1000000);
    Run(InterAd::kDelaySeconds - 0.1f);
    EXPECT_EQ(fake_.record->interstitial_shows, 0);
    Run(0.2f);
    EXPECT_EQ(fake_.record->interstitial_shows, 1);

    battle_->InitGame();  // the rebuild's new hero
    Run(kFrame);
    // The reference taken at the start reads false once its object is destroyed, which proves the
    // old marker went and was not merely joined by a second one.
    EXPECT_FALSE(first);
    EXPECT_TRUE(engine::FindWithTag(kHolderTag));
}
