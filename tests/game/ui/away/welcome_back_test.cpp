// The Welcome back panel: which absences it offers, how a second one adds to the first up to
// the cap, what Collect grants, and how the time away reads.
#include "game/ui/away/welcome_back.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "game/art/art_library.h"
#include "game/battle/hero/player.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/user_data.h"
#include "game/kit/dialogs/dialog.h"
#include "game/ui/away/welcome_back_describe.h"
#include "game/ui/away/welcome_back_layout.h"
#include "tests/game/game_state_fixture.h"

namespace {

// Builds the panel over the shipped content, offers it absences in seconds and reads back what it
// shows, holds and grants. The hero's figures are static and are set before the panel is built,
// because the offered coins are worked out from them. One frame then runs, so the cases begin with
// a started panel. The panel's instance is static too and is reset after each case.
class WelcomeBackTest : public GameStateTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
        ASSERT_EQ(AppManager::LoadGameData(std::string(BRINDLEMOOR_CONTENT_DIR) + "/data").error,
                  "");
        // The bare first hero, as the rate reads him.
        Player::MIN_DAMAGE.BaseValue = 6;
        Player::MAX_DAMAGE.BaseValue = 9;
        Player::SPD.BaseValue = 1;
        {
            engine::World::BuildScope scope(world_);
            away_ = &BuildWelcomeBack();
        }
        world_.Tick(1.0f / 60);
    }
    void TearDown() override { WelcomeBack::ResetInstance(); }

    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    WelcomeBack* away_ = nullptr;
};

TEST_F(WelcomeBackTest, ANewGameStartsWithoutThePanel) {
    EXPECT_FALSE(away_->IsShown());
    EXPECT_EQ(DescribeAway()["shown"], false);
    EXPECT_FALSE(Dialog::IsEnabled);
}

TEST_F(WelcomeBackTest, OnlyAnAbsenceOfFiveMinutesOrMoreIsOffered) {
    // A negative absence, as from a clock set back, none at all, and one second short of 5 x 60 =
    // 300.
    for (const int64_t seconds : {-3600, 0, 299}) {
        away_->OfferAbsence(seconds);
        EXPECT_FALSE(away_->IsShown()) << seconds;
    }
    away_->OfferAbsence(300);
    EXPECT_TRUE(away_->IsShown());
    EXPECT_EQ(away_->OfferedSeconds(), 300);
    EXPECT_TRUE(Dialog::IsEnabled) << "the panel holds the screen";
}

TEST_F(WelcomeBackTest, ASecondAbsenceAddsToTheOfferUpToTheCapAndCollectGrantsIt) {
    away_->OfferAbsence(20000);
    const int32_t first = away_->OfferedCoins();
    away_->OfferAbsence(20000);
    // 20,000 + 20,000 is cut to 28,800 seconds, which is 8 hours. The second absence still pays
    // for 8,800 of them, so the coins rise.
    EXPECT_EQ(away_->OfferedSeconds(), 28800);
    EXPECT_GT(away_->OfferedCoins(), first);
    EXPECT_EQ(DescribeAway()["coins"], away_->OfferedCoins());

    const int32_t offered = away_->OfferedCoins();
    // Not 0, so that a grant which replaced the coins instead of adding to them would fail.
    UserData::Instance.Coin = 10;
    away_->InteractCollectAway();
    EXPECT_EQ(UserData::Instance.Coin, 10 + offered);
    EXPECT_FALSE(away_->IsShown());
    EXPECT_FALSE(Dialog::IsEnabled);
    away_->InteractCollectAway();
    EXPECT_EQ(UserData::Instance.Coin, 10 + offered) << "collected once";
}

TEST(WelcomeBackText, TheTimeAwayReadsInHoursAndMinutes) {
    EXPECT_EQ(WelcomeBack::AwayText(59), "under a minute");
    EXPECT_EQ(WelcomeBack::AwayText(300), "5 min");
    EXPECT_EQ(WelcomeBack::AwayText(3600), "1 h 0 min");
    EXPECT_EQ(WelcomeBack::AwayText(28800), "8 h 0 min");
    // 5,430 seconds are 1 hour and 1,830 seconds; the 30 seconds beyond the 30 minutes are
    // dropped.
    EXPECT_EQ(WelcomeBack::AwayText(5430), "1 h 30 min");
}

}  // namespace
