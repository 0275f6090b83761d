/*
 * Meters the shop's videos with two saved fields, a start time and a count. One test decides
 * whether that hour has run out; a stale count then reads as 0 and is overwritten by the next
 * video counted. Ask changes nothing, so the allowance shrinks only through Count.
 */
#include "game/ui/shop/shop_videos.h"

#include <algorithm>
#include <limits>

#include "game/core/data/game_config.h"
#include "game/core/save/save_clock.h"
#include "game/core/save/user_data.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/kit/messages/message_extension.h"

namespace ShopVideos {

namespace {

// A count of 0 means no hour has begun, whatever start time is stored.
bool HourIsOver(const UserData& progress, int64_t now) {
    return progress.shop_ads_in_hour <= 0 || now - progress.shop_ads_hour_start >= kHourSeconds;
}

}  // namespace

int32_t Left(const UserData& progress, const GameConfig& config, int64_t now) {
    const int32_t watched = HourIsOver(progress, now) ? 0 : progress.shop_ads_in_hour;
    // Stops at 0 when the limit is below the count: limit 3 with 5 watched gives 0, not -2.
    return std::max(0, config.shop_ads_per_hour - watched);
}

int64_t MinutesToNext(const UserData& progress, int64_t now) {
    if (HourIsOver(progress, now)) return 0;
    // Set back: the hour runs from now.
    const int64_t start = std::min(progress.shop_ads_hour_start, now);
    // Adding 59 rounds up: with 61 seconds left, (61 + 59) / 60 gives 2.
    return (start + kHourSeconds - now + 59) / 60;
}

void Count(UserData& progress, int64_t now) {
    if (HourIsOver(progress, now)) {
        progress.shop_ads_hour_start = now;
        progress.shop_ads_in_hour = 1;
        return;
    }
    progress.shop_ads_hour_start = std::min(progress.shop_ads_hour_start, now);
    if (progress.shop_ads_in_hour < std::numeric_limits<int32_t>::max())
        ++progress.shop_ads_in_hour;
}

bool Ask() {
    const int64_t now = SaveClock::Now();
    if (Left(UserData::Instance, GameConfig::Instance, now) > 0) return true;
    // With a limit of 0 and no hour running, MinutesToNext gives 0, yet the message still names 1
    // minute.
    MessageExtension::DisplayMessage(TextFormat::Format(
        AppLanguages::Text_shop_videos_used_up,
        std::to_string(std::max<int64_t>(1, MinutesToNext(UserData::Instance, now)))));
    return false;
}

void Count() {
    Count(UserData::Instance, SaveClock::Now());
}

std::string LeftText() {
    return TextFormat::Format(
        AppLanguages::Text_shop_videos_left,
        std::to_string(Left(UserData::Instance, GameConfig::Instance, SaveClock::Now())));
}

}  // namespace ShopVideos
