// How many videos the shop still shows this hour. All its video buttons draw on one allowance
// (`shop_ads_per_hour` of the configuration); the hour starts at its first watched video and
// is kept in the save, so a restart does not refill it. A clock set back keeps the count and
// waits at most an hour from now.
#pragma once

#include <cstdint>
#include <string>

struct GameConfig;
struct UserData;

namespace ShopVideos {

inline constexpr int64_t kHourSeconds = 3600;

// Videos left in the hour at `now` (SaveClock seconds).
int32_t Left(const UserData& progress, const GameConfig& config, int64_t now);
// Whole minutes, rounded up, until the hour is over; 0 once it is.
int64_t MinutesToNext(const UserData& progress, int64_t now);
// One video watched at `now`; the first of an hour starts it.
void Count(UserData& progress, int64_t now);

// The game's own: the progress, the configuration and the clock. Ask tells the player when
// the next video comes and answers false once none is left.
bool Ask();
void Count();
// What a video button shows under its payout: "3 left".
std::string LeftText();

}  // namespace ShopVideos
