// The interstitial a second after the hero's death: one load per holder, so a second death
// once it was used shows nothing.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/ads/ads_state.h"
#include "game/ads/interstitial/inter_ad.h"
#include "game/core/save/save_game.h"
#include "game/core/state/game_state.h"
#include "tests/game/ads/fake_ad_service.h"
#include "tests/game/game_state_fixture.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class InterAdTest : public GameStateTest {
  protected:
    void SetUp() override {
        SaveGame::is_new_game = false;  // a later session: a first one shows no interstitial
        {
            engine::World::BuildScope scope(world_);
            engine::GameObject& holder = engine::CreateGameObject("inter");
            holder.tag = InterAd::kTag;
            holder.AddComponent<InterAd>();
        }
        world_.Tick(kFrame);  // the holder starts and loads
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world_.Tick(kFrame);
    }

    fake_ads::Installed fake_;
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(InterAdTest, ADeathShowsTheInterstitialOneSecondLater) {
    InterAd::ShowAfterDeath();
    Run(InterAd::kDelaySeconds - 0.1f);
    EXPECT_EQ(fake_.record->interstitial_shows, 0);
    Run(0.2f);
    EXPECT_EQ(fake_.record->interstitial_shows, 1);
    EXPECT_FALSE(ads_state.isRealPause);  // coming back from it is no return from outside
    EXPECT_EQ(ads_state.shown, std::vector<AdsState::Kind>{AdsState::Kind::Interstitial});
}

TEST_F(InterAdTest, ASecondDeathAfterTheHoldersOnlyInterstitialShowsNothing) {
    InterAd::ShowAfterDeath();
    Run(1.2f);
    InterAd::ShowAfterDeath();
    Run(1.2f);
    // The fake drops its loaded state on the first show, and the single load shows that the holder
    // did not ask for another. Each wait of 1.2 seconds is 72 frames, so the second death had its
    // full delay too.
    EXPECT_EQ(fake_.record->interstitial_shows, 1);
    EXPECT_EQ(fake_.record->interstitial_loads, 1);
}

// A rewarded advertisement on screen keeps the interstitial from showing: it is not listed as
// shown, and the next return is still one from outside.
TEST_F(InterAdTest, AnInterstitialThatCouldNotShowIsNotListed) {
    fake_.record->screen_taken = true;
    InterAd::ShowAfterDeath();
    Run(1.2f);
    EXPECT_EQ(fake_.record->interstitial_shows, 0);
    EXPECT_TRUE(ads_state.shown.empty());
    EXPECT_TRUE(ads_state.isRealPause);
}

TEST_F(InterAdTest, AFirstSessionShowsNone) {
    SaveGame::is_new_game = true;
    InterAd::ShowAfterDeath();
    Run(1.2f);
    EXPECT_EQ(fake_.record->interstitial_shows, 0);
}

TEST(InterAdOff, ADeathWithoutAProviderShowsNothingAndKeepsTheNextReturn) {
    game_state.Reset();
    SaveGame::is_new_game = false;
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    {
        engine::World::BuildScope scope(world);
        engine::GameObject& holder = engine::CreateGameObject("inter");
        holder.tag = InterAd::kTag;
        holder.AddComponent<InterAd>();
    }
    InterAd::ShowAfterDeath();
    for (int i = 0; i < 90; ++i) world.Tick(kFrame);
    EXPECT_TRUE(ads_state.isRealPause);
    EXPECT_TRUE(ads_state.shown.empty());
}

}  // namespace
