// The one blow rule of hero and enemies: scripted rolls in, the blow out, and which rolls it
// asked for (a seeded run depends on every draw staying where it was).
#include "game/battle/blow.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/data/game_config.h"
#include "tests/game/game_state_fixture.h"

namespace {

// Answers the script and counts what was asked.
class ScriptedRolls final : public BlowRolls {
  public:
    // Takes the answers in the order block, damage, critical. A repeated draw gets the same answer
    // again, so only the counters reveal it.
    ScriptedRolls(float block, int32_t damage, float critical)
        : block_(block), damage_(damage), critical_(critical) {}
    float Block() override {
        ++blocks;
        return block_;
    }
    int32_t Damage() override {
        ++damages;
        return damage_;
    }
    float Critical() override {
        ++criticals;
        return critical_;
    }

    // Public so that the test can compare them with the expected draws once the blow is thrown.
    int blocks = 0, damages = 0, criticals = 0;

  private:
    float block_;
    int32_t damage_;
    float critical_;
};

// The halves keep the sums easy: a blow of 10 leeches 5, and a critical adds 5 to make 15.
constexpr BlowAttacker kHero{
    .critical_rate = 0.5f, .critical_damage = 0.5f, .leech = 0.5f, .strikes_critical = true};
// Differs from the hero above only in never missing, so a different outcome can come from that
// flag alone.
constexpr BlowAttacker kNeverMissHero{.critical_rate = 0.5f,
                                      .critical_damage = 0.5f,
                                      .leech = 0.5f,
                                      .strikes_critical = true,
                                      .never_miss = true};
// Left at the defaults: its cases expect no critical roll and no leech, even with a critical roll
// of 0 scripted.
constexpr BlowAttacker kEnemy{};

// One row of the table: what goes in, the blow expected, and the draws expected. Rows are filled
// by position, so a field added or moved here shifts the meaning of the values in the table. The
// defender is written as defence, then block chance.
struct BlowCase {
    const char* name;
    BlowAttacker attacker;
    BlowDefender defender;
    // A row supplies all three rolls even where one must not be drawn; the counters show whether
    // it was.
    float block_roll;
    int32_t damage_roll;
    float critical_roll;
    // The blow.
    bool missed, blocked, critical;
    // The first number is the damage before the critical bonus and the second is what lands. A
    // critical blow of 10 with a 50% bonus has 10 here and 15 there.
    int32_t damage, dealt;
    // Taken from the damage before the bonus, so a critical blow of 10 gives 5, not 7.5.
    float leech;
    // The rolls asked for.
    int damages, criticals;
};

// The game state fixture comes along because the rule reads the shared configuration.
class BattleBlowTest : public GameStateTest, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(BattleBlowTest, RollsInTheBlowOut) {
    const BlowCase& c = GetParam();
    // Set before the blow is thrown, as the expected numbers in the table rest on this share.
    GameConfig::Instance.rate_def_to_effect_dmg = 0.7f;
    ScriptedRolls rolls(c.block_roll, c.damage_roll, c.critical_roll);
    const Blow blow = ThrowBlow(c.attacker, c.defender, rolls);
    EXPECT_EQ(blow.missed, c.missed);
    EXPECT_EQ(blow.blocked(), c.blocked);
    EXPECT_EQ(blow.critical(), c.critical);
    EXPECT_EQ(blow.damage, c.damage);
    EXPECT_EQ(blow.dealt, c.dealt);
    EXPECT_FLOAT_EQ(blow.leech, c.leech);
    EXPECT_EQ(rolls.blocks, 1) << "the block roll is always drawn, first";
    // A miss ends the draws at the block roll, so both remaining counts are 0. A hero's blow
    // stopped by defence still draws its critical.
    EXPECT_EQ(rolls.damages, c.damages);
    EXPECT_EQ(rolls.criticals, c.criticals);
}

// Defence 5 takes 0.7 x 5 = 3.5 off a blow.
INSTANTIATE_TEST_SUITE_P(
    Cases, BattleBlowTest,
    ::testing::Values(
        BlowCase{"missed_draws_nothing_more",
                 kHero,
                 {5, 0.3f},
                 0.2f,
                 10,
                 0,
                 true,
                 false,
                 false,
                 0,
                 0,
                 0,
                 0,
                 0},
        BlowCase{"roll_at_the_chance_lands",
                 kHero,
                 {0, 0.3f},
                 0.3f,
                 10,
                 1,
                 false,
                 false,
                 false,
                 10,
                 10,
                 5,
                 1,
                 1},
        BlowCase{"never_miss_ignores_the_block",
                 kNeverMissHero,
                 {0, 1},
                 0,
                 10,
                 1,
                 false,
                 false,
                 false,
                 10,
                 10,
                 5,
                 1,
                 1},
        BlowCase{"defence_share_cut", kHero, {5, 0}, 1, 10, 1, false, false, false, 6, 6, 3, 1, 1},
        BlowCase{"critical_leech_before_the_bonus",
                 kHero,
                 {0, 0},
                 1,
                 10,
                 0.2f,
                 false,
                 false,
                 true,
                 10,
                 15,
                 5,
                 1,
                 1},
        BlowCase{"bonus_cut_to_nothing_is_no_critical",
                 kHero,
                 {0, 0},
                 1,
                 1,
                 0,
                 false,
                 false,
                 false,
                 1,
                 1,
                 0.5f,
                 1,
                 1},
        BlowCase{"walled_blocked_critical_adds_nothing",
                 kHero,
                 {100, 0},
                 1,
                 10,
                 0,
                 false,
                 true,
                 false,
                 0,
                 0,
                 0,
                 1,
                 1},
        BlowCase{"enemy_draws_no_critical",
                 kEnemy,
                 {5, 0},
                 1,
                 20,
                 0,
                 false,
                 false,
                 false,
                 16,
                 16,
                 0,
                 1,
                 0},
        BlowCase{"enemy_blocked", kEnemy, {10, 0}, 1, 3, 0, false, true, false, 0, 0, 0, 1, 0},
        BlowCase{"enemy_missed", kEnemy, {0, 0.5f}, 0.1f, 3, 0, true, false, false, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
