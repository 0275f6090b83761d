// What the hero earns in a minute of fighting at a level, worked out from the game's tables and
// its rules rather than measured: a normal enemy of each record in turn walks up and takes the
// hero's blows (the blow rule's damage after defence, his criticals, the enemy's blocks) until
// it falls, and drops its gold at the configured chance, with the hero's coin bonus. The boss,
// deaths and boosts are left out; the share credited for an absence stands for them.
#pragma once

#include <cstdint>

struct GameConfig;
struct GameData;

// The hero's side of the rate: his statistics with their modifiers, no running boost.
struct AwayHero {
    int32_t min_damage = 0;
    int32_t max_damage = 0;
    float critical_rate = 0;
    float critical_damage = 0;
    float speed = 1;      // attacks per second over the base attack clip
    float earn_coin = 0;  // the gold bonus, a share
};

namespace AwayRate {

// The seconds from a kill to the next enemy's first blow taken: its walk from the spawn point
// to the hero at the battle's speed.
inline constexpr double kApproachSeconds = 2.0;
// One blow of the hero's attack clip at speed 1.
inline constexpr double kBlowSeconds = 1.0;

AwayHero HeroNow();
// The average seconds a normal enemy of `level` takes from the kill before it to its own.
double SecondsPerKill(const GameData& data, const GameConfig& config, const AwayHero& hero,
                      int32_t level);
// The average coins a normal kill at `level` brings.
double CoinsPerKill(const GameData& data, const GameConfig& config, const AwayHero& hero,
                    int32_t level);
double CoinsPerMinute(const GameData& data, const GameConfig& config, const AwayHero& hero,
                      int32_t level);
// What an absence of `seconds` earns: the configured share of the rate, whole coins.
int32_t CoinsFor(const GameData& data, const GameConfig& config, const AwayHero& hero,
                 int32_t level, int64_t seconds);

}  // namespace AwayRate
