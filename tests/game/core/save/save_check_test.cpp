/*
 * Checks that CheckBalances returns an empty text when coins and diamonds are zero or more, and
 * otherwise names the negative balance with its value.
 */
#include "game/core/save/save_check.h"

#include <gtest/gtest.h>

#include "game/core/save/user_data.h"

TEST(SaveCheck, ANegativeBalanceIsNamed) {
    const struct {
        int32_t coin, diamond;
        const char* expected;
    } cases[] = {{0, 0, ""}, {5, 7, ""}, {-1, 0, "Coin is -1"}, {0, -2, "Diamond is -2"}};
    for (const auto& c : cases) {
        UserData data;
        data.Coin = c.coin;
        data.Diamond = c.diamond;
        EXPECT_EQ(CheckBalances(data), c.expected) << c.coin << " " << c.diamond;
    }
}
