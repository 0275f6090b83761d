// The coin rate of the earnings while away, worked out from the shipped tables and checked
// against figures worked by hand from the same tables and against a measured idle hour.
#include "game/ui/away/away_rate.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/data/game_config.h"
#include "game/core/flow/app_manager.h"
#include "tests/game/game_state_fixture.h"

namespace {

class AwayRateTest : public GameStateTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(AppManager::LoadGameData(std::string(BRINDLEMOOR_CONTENT_DIR) + "/data").error,
                  "");
    }
    const GameData& data() const { return AppManager::Data(); }
    const GameConfig& config() const { return GameConfig::Instance; }
    // The first hero with nothing worn: 6-9 damage, 5 % criticals of +50 %, speed 1.
    static AwayHero Bare() {
        return {.min_damage = 6,
                .max_damage = 9,
                .critical_rate = 0.05f,
                .critical_damage = 0.5f,
                .speed = 1,
                .earn_coin = 0};
    }
};

TEST_F(AwayRateTest, TheBareHerosKillAtLevelOneIsWorkedOutRecordByRecord) {
    // Per record: ceil(hp / (average blow after defence x 1.025 criticals x the unblocked
    // share)) blows of 1 s, and 2 s of walk: 9, 11, 8, 12, 13 and 9 seconds.
    EXPECT_NEAR(AwayRate::SecondsPerKill(data(), config(), Bare(), 1), 62.0 / 6, 1e-9);
    // 40 % of kills drop 5 or 10 coins (the chance is a float in the table).
    EXPECT_NEAR(AwayRate::CoinsPerKill(data(), config(), Bare(), 1), 0.4 * 7.5, 1e-6);
}

TEST_F(AwayRateTest, TheRateAtLevelOneMatchesTheCoinsOfAMeasuredIdleHour) {
    // The seeded idle hour of the golden runs (the bare hero at level 1, deaths included)
    // ends with 1,040 coins.
    const double measured = 1040.0 / 60;
    EXPECT_NEAR(AwayRate::CoinsPerMinute(data(), config(), Bare(), 1), measured, 0.1 * measured);
}

TEST_F(AwayRateTest, GoldGrowsWithTheLevelAndTheBonusAndAFasterHeroKillsSooner) {
    // Level 5: each amount gains 25 % a level, four times: 10 or 20 coins.
    EXPECT_NEAR(AwayRate::CoinsPerKill(data(), config(), Bare(), 5), 0.4 * 15, 1e-6);
    AwayHero rich = Bare();
    rich.earn_coin = 0.5f;
    EXPECT_NEAR(AwayRate::CoinsPerKill(data(), config(), rich, 1), 0.4 * 7.5 * 1.5, 1e-6);

    AwayHero quick = Bare();
    quick.speed = 2;
    const double blows_and_walk = AwayRate::SecondsPerKill(data(), config(), Bare(), 1);
    const double walk = AwayRate::kApproachSeconds;
    EXPECT_NEAR(AwayRate::SecondsPerKill(data(), config(), quick, 1),
                walk + (blows_and_walk - walk) / 2, 1e-9);
    AwayHero strong = Bare();
    strong.min_damage = 60;
    strong.max_damage = 90;
    EXPECT_NEAR(AwayRate::SecondsPerKill(data(), config(), strong, 1), walk + 1, 1e-9)
        << "one blow fells every level-1 enemy";
}

TEST_F(AwayRateTest, AnAbsenceEarnsTheShareOfTheRateInWholeCoins) {
    const double per_minute = AwayRate::CoinsPerMinute(data(), config(), Bare(), 3);
    EXPECT_EQ(config().away_share, 0.5f);
    EXPECT_EQ(AwayRate::CoinsFor(data(), config(), Bare(), 3, 3600),
              static_cast<int32_t>(0.5 * per_minute * 60));
    EXPECT_EQ(AwayRate::CoinsFor(data(), config(), Bare(), 3, 0), 0);
    EXPECT_EQ(AwayRate::CoinsFor(data(), config(), Bare(), 3, -3600), 0);
}

TEST_F(AwayRateTest, AHeroWhoCannotHurtEarnsNothing) {
    AwayHero harmless = Bare();
    harmless.min_damage = 0;
    harmless.max_damage = 0;
    EXPECT_EQ(AwayRate::CoinsPerMinute(data(), config(), harmless, 1), 0);
    EXPECT_EQ(AwayRate::CoinsFor(data(), config(), harmless, 1, 28800), 0);
}

}  // namespace
