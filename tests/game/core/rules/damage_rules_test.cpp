// Damage of one blow: the defence share and the critical bonus.
#include "game/core/rules/damage_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each want is damage less def times rate, cut to a whole number and held at 0 or above: 3 - 10 *
// 0.7 = -4 gives 0. In the last row the negative defence adds to the damage, and the sum must stop
// at the int32_t maximum instead of wrapping.
TEST(DamageRules, DefenceTakesItsShareAndNeverGoesBelowZero) {
    const struct {
        int32_t damage, def;
        float rate;
        int32_t want;
    } cases[] = {
        {10, 5, 0.7f, 6},  // 6.5 cut
        {3, 10, 0.7f, 0},
        {7, 0, 0.7f, 7},
        {10, 10, 1.0f, 0},
        {-5, 0, 0.7f, 0},
        {std::numeric_limits<int32_t>::max(), -std::numeric_limits<int32_t>::max(), 1.0f,
         std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.damage << " vs " << c.def);
        EXPECT_EQ(DamageRules::GetRealDamage(c.damage, c.def, c.rate), c.want);
    }
}

// A roll strictly below rate adds dmg times bonus, cut before the addition: 6 * 0.5 = 3 makes 9.
// The 2000000000 row would reach 12000000000, so it is held at the maximum.
TEST(DamageRules, CriticalAddsTheCutBonusBelowTheRate) {
    const struct {
        int32_t dmg;
        float rate, bonus, roll;
        int32_t want;
    } cases[] = {
        {6, 1.0f, 0.5f, 0.3f, 9},
        {6, 1.0f, 0.5f, 1.0f, 6},  // a roll of exactly 1 is never below the rate
        {6, 0.0f, 5.0f, 0.0f, 6},
        {1, 1.0f, 0.5f, 0.0f, 1},  // the bonus cuts to nothing
        {6, 0.5f, 0.5f, 0.5f, 6},
        {2000000000, 1.0f, 5.0f, 0.0f, std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dmg << " roll " << c.roll);
        EXPECT_EQ(DamageRules::GetDamageWithCritical(c.dmg, c.rate, c.bonus, c.roll), c.want);
    }
}

}  // namespace
