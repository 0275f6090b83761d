/*
 * Estimates the coins a hero earns while the player is away, by averages and without any random
 * draw. HeroNow takes a snapshot of the hero's stats, and the other methods work only from that,
 * the game data, the config and a level. Time per kill and coins per kill are worked out
 * separately, CoinsPerMinute joins them, and CoinsFor scales the result by the away share and the
 * seconds gone. A level the hero cannot beat has an infinite kill time, which becomes 0 coins.
 */
#include "game/ui/away/away_rate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/battle/enemies/enemy_scaling.h"
#include "game/battle/hero/player.h"
#include "game/core/data/game_config.h"
#include "game/core/data/game_data.h"
#include "game/core/rules/damage_rules.h"
#include "game/core/rules/rebirth_bonus.h"
#include "game/core/rules/rounding.h"
#include "game/core/save/user_data.h"

namespace {

// The hero's average blow on an enemy of this defence: every damage roll alike, the critical's
// bonus at its rate.
double AverageBlow(const AwayHero& hero, int32_t def, float rate_def) {
    // Sorting the two bounds means the loop below always has at least one roll, even if they come
    // in reversed.
    const int32_t low = std::min(hero.min_damage, hero.max_damage);
    const int32_t high = std::max(hero.min_damage, hero.max_damage);
    double sum = 0;
    // Defence is applied to each roll before averaging, because the average roll's damage need not
    // equal the average damage.
    for (int32_t roll = low; roll <= high; ++roll)
        sum += DamageRules::GetRealDamage(roll, def, rate_def);
    const double damage = sum / static_cast<double>(high - low + 1);
    // With average damage 10, critical rate 0.2 and critical damage 0.5 this gives 10 * 1.1 = 11.
    return damage * (1.0 + std::clamp(hero.critical_rate, 0.0f, 1.0f) * hero.critical_damage);
}

}  // namespace

AwayHero AwayRate::HeroNow() {
    // The rebirth's bonus is the hero's own for good, away as in the battle.
    const float rebirth = RebirthBonus::Share(UserData::Instance);
    // The rebirth share multiplies the damage but is added to the coin bonus: a share of 0.5 turns
    // 20 damage into 30, and a coin bonus of 0.2 into 0.7.
    return {.min_damage = CutToInt(Player::MIN_DAMAGE.Value() * (1 + rebirth)),
            .max_damage = CutToInt(Player::MAX_DAMAGE.Value() * (1 + rebirth)),
            .critical_rate = Player::CRITICAL_CHANGE.Value(),
            .critical_damage = Player::CRITICAL_DAMAGE.Value(),
            .speed = Player::AttackSpeed(),
            .earn_coin = Player::EARN_COIN.Value() + rebirth};
}

double AwayRate::SecondsPerKill(const GameData& data, const GameConfig& config,
                                const AwayHero& hero, int32_t level) {
    if (data.enemyData.empty()) return std::numeric_limits<double>::infinity();
    const float steps = EnemyScaling::NormalSteps(level);
    const EnemyStatsBonusLevelUp& bonus = data.EnemyStatsBonus();
    // The floor of 0.01 keeps a speed of zero from dividing by zero.
    const double blow_seconds = kBlowSeconds / std::max(0.01f, hero.speed);
    double seconds = 0;
    for (const EnemyData& record : data.enemyData) {
        const int32_t hp = EnemyScaling::Scale(record.HP, bonus.PercentHP, steps);
        const int32_t def =
            EnemyScaling::Scale(record.PhysicalDefense, bonus.PercentPhysicalDefense, steps);
        // Blocked blows count as no damage: a block chance of 0.25 leaves 0.75 of the average
        // blow.
        const double landed = 1.0 - std::clamp(record.BlockChance, 0.0f, 1.0f);
        const double per_blow = AverageBlow(hero, def, config.rate_def_to_effect_dmg) * landed;
        // A single enemy that cannot be hurt makes the whole level infinite. The negated test
        // catches NaN as well.
        if (!(per_blow > 0)) return std::numeric_limits<double>::infinity();
        // Blows are whole: 25 health at 10 a blow takes 3.
        const double blows = std::ceil(std::max(1, hp) / per_blow);
        seconds += kApproachSeconds + blows * blow_seconds;
    }
    // A plain mean, so every enemy record counts as equally frequent.
    return seconds / static_cast<double>(data.enemyData.size());
}

double AwayRate::CoinsPerKill(const GameData& data, const GameConfig& config, const AwayHero& hero,
                              int32_t level) {
    const float steps = EnemyScaling::NormalSteps(level);
    const float percent = data.EnemyStatsBonus().PercentGoldDrop;
    // Each drop is the smallest or the largest amount, as often as the other.
    const double gold = (EnemyScaling::Scale(config.min_gold_drop, percent, steps) +
                         EnemyScaling::Scale(config.max_gold_drop, percent, steps)) /
                        2.0;
    const double chance = std::clamp(config.rate_drop_gold, 0.0f, 1.0f);
    // With a drop chance of 0.5, average gold of 15 and a coin bonus of 0.2 this is 7.5 * 1.2 = 9
    // coins.
    return chance * gold * (1.0 + std::max(0.0f, hero.earn_coin));
}

double AwayRate::CoinsPerMinute(const GameData& data, const GameConfig& config,
                                const AwayHero& hero, int32_t level) {
    const double seconds = SecondsPerKill(data, config, hero, level);
    // Tested before dividing, so an unbeatable level or a time of zero earns nothing.
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    // At 4 seconds and 9 coins a kill, that is 15 kills and 135 coins a minute.
    return 60.0 / seconds * CoinsPerKill(data, config, hero, level);
}

int32_t AwayRate::CoinsFor(const GameData& data, const GameConfig& config, const AwayHero& hero,
                           int32_t level, int64_t seconds) {
    if (seconds <= 0) return 0;
    const double share = std::clamp(config.away_share, 0.0f, 1.0f);
    // With a share of 0.5, 135 coins a minute and 120 seconds away, this gives 135 coins.
    const double coins =
        share * CoinsPerMinute(data, config, hero, level) * static_cast<double>(seconds) / 60.0;
    // Rounded down, then capped at a billion before the cast, since a double too large for int32_t
    // has no defined conversion.
    return static_cast<int32_t>(std::clamp(std::floor(coins), 0.0, 1'000'000'000.0));
}
