// The shop's hour of videos on its own: what is left and how long the wait is as the hour runs,
// ends, and as a clock is set back.
#include "game/ui/shop/shop_videos.h"

#include <gtest/gtest.h>

#include "game/core/data/game_config.h"
#include "game/core/save/user_data.h"

namespace {

constexpr int64_t kStart = 1'700'000'000;

struct Step {
    const char* what;
    int64_t at;    // seconds after kStart
    bool watch;    // a video is watched at that moment
    int32_t left;  // then left
    int64_t wait;  // then minutes to the next hour
};

TEST(ShopVideos, AnHourFromItsFirstVideoHoldsTheAllowance) {
    GameConfig config;
    config.shop_ads_per_hour = 3;
    UserData progress;  // a save without the fields: a full hour
    const Step steps[] = {
        {"a save without them", 0, false, 3, 0},
        {"the first starts the hour", 0, true, 2, 60},
        {"the second", 600, true, 1, 50},
        {"the third", 1200, true, 0, 40},
        {"a second before the hour ends", 3599, false, 0, 1},
        {"the hour ended", 3600, false, 3, 0},
        {"the next starts a new one", 4000, true, 2, 60},
        {"a clock set back keeps the count and waits an hour from now", 100, false, 2, 60},
        {"a video then starts the hour there", 100, true, 1, 60},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.watch) ShopVideos::Count(progress, kStart + step.at);
        EXPECT_EQ(ShopVideos::Left(progress, config, kStart + step.at), step.left);
        EXPECT_EQ(ShopVideos::MinutesToNext(progress, kStart + step.at), step.wait);
    }
}

TEST(ShopVideos, AnAllowanceOfNoneShowsNoneAndASmallerOneNeverGoesBelowNone) {
    GameConfig config;
    config.shop_ads_per_hour = 0;
    UserData progress;
    EXPECT_EQ(ShopVideos::Left(progress, config, kStart), 0);
    config.shop_ads_per_hour = 1;
    progress.shop_ads_hour_start = kStart;
    progress.shop_ads_in_hour = 5;  // counted under a larger allowance
    EXPECT_EQ(ShopVideos::Left(progress, config, kStart + 10), 0);
}

}  // namespace
