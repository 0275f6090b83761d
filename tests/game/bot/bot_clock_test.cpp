// The bot's clock holds frames apart after weeks of game time: a float clock there rounds a
// frame away, and its looks either stop or come every frame.
#include <gtest/gtest.h>

#include "game/bot/bot.h"

namespace {

TEST(BotClock, AfterWeeksOfGameTimeTheBotStillLooksFourTimesASecond) {
    for (const double start : {0.0, 262144.0 /* 2^18 s */, 4194304.0 /* 2^22 s, 48 days */}) {
        const std::unique_ptr<bot::Bot> player = bot::Bot::Make("idle", 1);
        ASSERT_TRUE(player);
        const bot::BotState nothing_to_do;  // outside the battle: every look finds no action
        int looks = 0;
        for (int frame = 0; frame < 30 * 60; ++frame) {
            const double now = start + frame / 60.0;
            if (!player->Looks(now)) continue;
            ++looks;
            EXPECT_FALSE(player->Next(nothing_to_do, now)) << "at " << now;
        }
        EXPECT_NEAR(looks, 30 * 4, 2) << "from " << start << " s";  // one every 0.25 s
    }
}

}  // namespace
