// The hero: his ten statistics from data, equipment and skills; equipping and unequipping;
// blow resolution against an enemy; hits, healing and death; one attack cycle driven by the
// attack animation's events.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "game/battle/enemies/normal_enemies.h"
#include "game/battle/hero/player.h"
#include "game/battle/hero/player_equipment.h"
#include "game/battle/loop/game_bundle.h"
#include "game/core/data/game_config.h"
#include "game/core/events/action_events.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "tests/game/game_state_fixture.h"

namespace fs = std::filesystem;

namespace {

// Tests the hero from his statistics up to a full attack driven by clip events. The fixture
// replaces the hero and item tables with small ones whose sums can be checked by hand, then builds
// heroes bare, fully set up or with an animated body. Statistics and current health are static on
// the hero class, and equipment and skills come from the static save, so the save is filled before
// set-up and statistics are overridden after it. Blows, hits and healing are called directly;
// timed behaviour goes through world ticks.
constexpr float kFrame = 1.0f / 60;
using State = Player::PlayerState;

// A hero of round numbers, one item per table, each item carrying one or more abilities.
constexpr const char* kHeroes =
    R"([{"id": 1, "min_dmg": 10, "max_dmg": 20, "def": 5, "block_change": 0.1, "leech_life": 0.1,
        "crit_rate": 0.2, "crit_damage": 0.5, "hp": 100, "spd": 1}])";
// The two levels carry different abilities, so changing weapon shows whether the old ability left
// with the old weapon. Level 1 raises critical damage from 0.5 to 0.75; level 2 adds 1 to both
// ends of the damage.
constexpr const char* kWeapons =
    R"([{"mindmg": 3, "maxdmg": 5, "lvl": 1, "ability": [{"id": 5, "value": 0.25}]},
        {"mindmg": 10, "maxdmg": 12, "lvl": 2, "ability": [{"id": 2, "value": 1}]}])";
// No abilities here, so armor changes defence and health through its own values alone.
constexpr const char* kArmor = R"([{"def": 2, "hp": 30, "lvl": 1, "ability": []}])";
constexpr const char* kShields =
    R"([{"def": 3, "block_change": 0.05, "lvl": 1, "ability": [{"id": 3, "value": 1}]}])";
// Several abilities on one item: leech, coins and attack speed, then an id that matches no
// statistic.
constexpr const char* kTrinkets =
    R"([{"lvl": 1, "ability": [{"id": 1, "value": 0.02}, {"id": 6, "value": 0.1},
                               {"id": 7, "value": 0.5}, {"id": 99, "value": 5}]}])";

// The ten statistics in a fixed order. The table rows and the reader below fill it by position, so
// the order must stay the same in all three.
struct Stats {
    float min_damage, max_damage, def, block, crit, crit_damage, hp, spd, leech, earn;
};

// Takes the final values, with equipment and skill modifiers applied.
Stats ReadStats() {
    return {Player::MIN_DAMAGE.Value(),
            Player::MAX_DAMAGE.Value(),
            Player::PHYSIC_DEFENSE.Value(),
            Player::BLOCK_CHANGE.Value(),
            Player::CRITICAL_CHANGE.Value(),
            Player::CRITICAL_DAMAGE.Value(),
            Player::HP.Value(),
            Player::SPD.Value(),
            Player::LEECH_LIFE.Value(),
            Player::EARN_COIN.Value()};
}

// Compares with a small tolerance, since sums such as 0.1 + 0.05 are not exact in floating point.
// The statistics are checked one by one so that a failure names the one that is off.
void ExpectStats(const Stats& want) {
    const Stats got = ReadStats();
    EXPECT_NEAR(got.min_damage, want.min_damage, 1e-4);
    EXPECT_NEAR(got.max_damage, want.max_damage, 1e-4);
    EXPECT_NEAR(got.def, want.def, 1e-4);
    EXPECT_NEAR(got.block, want.block, 1e-4);
    EXPECT_NEAR(got.crit, want.crit, 1e-4);
    EXPECT_NEAR(got.crit_damage, want.crit_damage, 1e-4);
    EXPECT_NEAR(got.hp, want.hp, 1e-4);
    EXPECT_NEAR(got.spd, want.spd, 1e-4);
    EXPECT_NEAR(got.leech, want.leech, 1e-4);
    EXPECT_NEAR(got.earn, want.earn, 1e-4);
}

// A world over a copy of the game data with the tables above, plus builders for heroes and
// enemies.
class BattlePlayerTest : public GameStateTest {
  protected:
    // The tables are written over the copied files before the load reads them. A load error stops
    // the set-up, and the test body is then not run.
    void SetUp() override {
        fs::copy(fs::path(BRINDLEMOOR_CONTENT_DIR) / "data", content_);
        Put("heroes.json", kHeroes);
        Put("weapons.json", kWeapons);
        Put("armor.json", kArmor);
        Put("shields.json", kShields);
        Put("trinkets.json", kTrinkets);
        ASSERT_EQ(AppManager::LoadGameData(content_.string()).error, "");
    }
    // Replaces the file and closes it within the statement, so a load that follows finds the full
    // text.
    void Put(const char* file, const char* text) const { std::ofstream(content_ / file) << text; }

    // A hero with clip names but no body and no set-up call. It suits tests that set the
    // statistics themselves or need to attach parts before Init.
    Player& MakeHero() {
        engine::World::BuildScope scope(world);
        Player& hero = engine::CreateGameObject("hero").AddComponent<Player>();
        hero.key_idle = "idle";
        hero.key_attack = "attack";
        hero.key_walk = "walk";
        hero.key_die = "die";
        return hero;
    }
    // A hero set up the way the battle manager sets one up, with the saved equipment.
    Player& MakeReadyHero() {
        // Equipment and skills are taken from the save during these calls, so a test must fill the
        // save first. The base statistics go in before the skills that multiply them, and the hero
        // is enabled last.
        Player& hero = MakeHero();
        hero.Init();
        hero.InitData(AppManager::GetPlayerStats(1));
        hero.InitHeroSkillValue();
        hero.InitState();
        hero.Enable();
        return hero;
    }
    // The clips live on a body child, as in the hero's template; the attack cycle raises its
    // three events every 0.5 s and the die clip its end once.
    void AddBody(Player& hero) {
        // Call it before Init, as the tests do, so that the hero has his animation helper from the
        // start.
        engine::World::BuildScope scope(world);
        engine::GameObject& body = engine::CreateGameObject("body", &hero.transform());
        auto& animator = body.AddComponent<engine::Animator>();
        auto& helper = body.AddComponent<AnimationHelper>();
        helper.controller = &animator;
        hero.animation_helper = &helper;
        // These loop without events, so an event seen in a test comes from the attack or die clip.
        for (const char* name : {"idle", "walk"}) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->duration = 0.5f;
            clip->loop = true;
            animator.AddState(name, clip);
        }
        auto attack = std::make_shared<engine::AnimationClip>();
        attack->duration = 0.5f;
        attack->loop = true;
        attack->AddEvent(0, "StartAnimation");
        // The strike lies halfway through the clip, which leaves a gap in which a test can see the
        // enemy dead and the attack still running.
        attack->AddEvent(0.25f, "ActionAnimation");
        attack->AddEvent(0.5f, "EndAnimation");
        animator.AddState("attack", attack);
        // Does not loop, so its end event is raised a single time.
        auto die = std::make_shared<engine::AnimationClip>();
        die->duration = 0.5f;
        die->AddEvent(0.5f, "EndAnimation");
        animator.AddState("die", die);
    }
    // Skips Init and writes the fields directly, so the level and the bonuses do not alter the
    // numbers. It has no sprite, clips or bar.
    NormalEnemies& MakeEnemy(int32_t hp, int32_t def, float block) {
        engine::World::BuildScope scope(world);
        auto& target = engine::CreateGameObject("enemy").AddComponent<NormalEnemies>();
        target._max_hp = target._hp = hp;
        target._def = def;
        target.enemyData.BlockChance = block;
        return target;
    }
    // Fixed blows: every roll gives `damage`, criticals as asked.
    static void SetBlow(float damage, float crit_rate, float crit_damage, float leech) {
        // Assigning a new statistic also drops the modifiers on the old one, so this comes after
        // the hero's set-up. Equal bounds fix the damage roll.
        Player::MIN_DAMAGE = CharacterStat(damage);
        Player::MAX_DAMAGE = CharacterStat(damage);
        Player::CRITICAL_CHANGE = CharacterStat(crit_rate);
        Player::CRITICAL_DAMAGE = CharacterStat(crit_damage);
        Player::LEECH_LIFE = CharacterStat(leech);
        Player::HP = CharacterStat(100);
        // Half health leaves room for leech to show; at full health the gain would be cut off.
        Player::CURRENT_HP = 50;
    }
    // Rounds to the nearest whole number of frames, so a product just under an integer does not
    // lose one.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Tick(kFrame);
    }

    // Members are built in this order, because the data path and the world both use the folder.
    ScratchFolder root_{"battle_player"};
    fs::path content_ = root_ / "data";
    engine::World world{
        engine::WorldOptions{.seed = 1, .data_dir = root_.path(), .echo_log = false}};
};

// The worn level per slot, where 0 means an empty slot, then the bought skills as id, level and
// value, then the statistics expected.
struct LoadoutCase {
    const char* name;
    int32_t weapon, armor, shield, trinket;
    std::vector<PlayerSupportData> skills;
    Stats want;
};

class BattlePlayerLoadoutTest : public BattlePlayerTest,
                                public ::testing::WithParamInterface<LoadoutCase> {};

// With everything at level 1 the defence is 5 + 2 + 3 + 1 = 11, the last from the shield's
// ability. With skills, the damage is (10 + 10 + 1) x 1.5 = 31.5 and (20 + 12 + 1) x 1.5 = 49.5,
// and the defence (5 + 2) x 2 = 14. Multiplying before the flat values were added would give less.
TEST_P(BattlePlayerLoadoutTest, TheTenStatisticsComeFromDataEquipmentAndSkills) {
    const LoadoutCase& c = GetParam();
    UserData& data = UserData::Instance;
    // Written before the hero is made, since his set-up reads the worn levels and the skills.
    data.weapon_equipment_char_level = c.weapon;
    data.armor_equipment_char_level = c.armor;
    data.shield_equipment_char_level = c.shield;
    data.trinket_equipment_char_level = c.trinket;
    data.player_skill_data = c.skills;
    MakeReadyHero();
    ExpectStats(c.want);
    EXPECT_FLOAT_EQ(Player::CURRENT_HP, c.want.hp) << "a new hero starts at full health";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattlePlayerLoadoutTest,
    ::testing::Values(
        LoadoutCase{"bare", 0, 0, 0, 0, {}, {10, 20, 5, 0.1f, 0.2f, 0.5f, 100, 1, 0.1f, 0}},
        // Flat values add up first; the unknown ability 99 changes nothing.
        LoadoutCase{"all_level_1",
                    1,
                    1,
                    1,
                    1,
                    {},
                    {13, 25, 11, 0.15f, 0.2f, 0.75f, 130, 1.5f, 0.12f, 0.1f}},
        // A damage skill multiplies both ends after every flat value; a defence skill too.
        LoadoutCase{"skills_on_top",
                    2,
                    1,
                    0,
                    0,
                    {{2, 1, 0.5f}, {3, 1, 1.0f}},
                    {31.5f, 49.5f, 14, 0.1f, 0.2f, 0.5f, 130, 1, 0.1f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The fraction is cut, not rounded: 0.999 shows nothing and 1.7 shows +1. It needs no world, as
// the text depends on the amount alone.
TEST(BattlePlayerHealText, AHealShowsWholePointsAndNothingBelowOne) {
    const struct {
        float healed;
        const char* text;
    } cases[] = {{0.3f, ""}, {0.999f, ""}, {1, "+1"}, {1.7f, "+1"}, {12.5f, "+12"}, {250, "+250"}};
    for (const auto& c : cases) EXPECT_EQ(Player::GetHealText(c.healed), c.text) << c.healed;
}

// Walks one hero through several changes in a row, so a modifier left behind by an earlier step
// would spoil the sums of the later ones.
TEST_F(BattlePlayerTest, EquipmentChangesReplaceOnlyTheirOwnModifiersAndNeverHeal) {
    UserData::Instance.weapon_equipment_char_level = 1;
    MakeReadyHero();
    Player& hero = *engine::FindObjectOfType<Player>();
    EXPECT_NEAR(Player::CRITICAL_DAMAGE.Value(), 0.75f, 1e-4);

    // Level 2 replaces level 1 and does not add to it. If both counted, the minimum would be 24
    // instead of 21.
    hero.AddData(TabInventoryId::Weapons, 2);
    EXPECT_NEAR(Player::MIN_DAMAGE.Value(), 21, 1e-4) << "10 + 10 + ability 1";
    EXPECT_NEAR(Player::MAX_DAMAGE.Value(), 33, 1e-4);
    EXPECT_NEAR(Player::CRITICAL_DAMAGE.Value(), 0.5f, 1e-4) << "level 1's ability went with it";

    hero.AddData(TabInventoryId::Armor, 1);
    EXPECT_NEAR(Player::HP.Value(), 130, 1e-4);
    EXPECT_FLOAT_EQ(Player::CURRENT_HP, 100) << "a larger maximum does not heal";

    // Level 0 takes the item off.
    hero.AddData(TabInventoryId::Weapons, 0);
    EXPECT_NEAR(Player::MIN_DAMAGE.Value(), 10, 1e-4);
    EXPECT_NEAR(Player::MAX_DAMAGE.Value(), 20, 1e-4);
    EXPECT_EQ(hero.weapon_data, nullptr);
    // An empty list proves more than the right value does: modifiers that cancel out or add 0
    // would also give 10.
    EXPECT_TRUE(Player::MIN_DAMAGE.StatModifiers().empty());

    hero.AddData(TabInventoryId::None, 1);
    EXPECT_NEAR(Player::HP.Value(), 130, 1e-4) << "not a slot: nothing changes";
}

// Applies the skill once directly and once through the save. One modifier must remain with the
// newer value: 10 x 2 = 20, where keeping both would give 10 x 1.5 x 2 = 30.
TEST_F(BattlePlayerTest, ASkillBoughtAgainKeepsOnePercentModifierWithTheNewerValue) {
    Player& hero = MakeReadyHero();
    hero.UpdateHeroSkill(2, 0.5f);
    // The refresh below is given only an id and takes the value from the save, so the save has to
    // change first.
    UserData::Instance.SetSkill(2, 2, 1.0f);
    hero.RefreshHeroSkillValue(2);
    for (const CharacterStat* stat : {&Player::MIN_DAMAGE, &Player::MAX_DAMAGE}) {
        ASSERT_EQ(stat->StatModifiers().size(), 1u);
        EXPECT_EQ(stat->StatModifiers()[0].Type, StatModType::PercentMult);
        EXPECT_FLOAT_EQ(stat->StatModifiers()[0].Value, 1.0f);
    }
    EXPECT_NEAR(Player::MIN_DAMAGE.Value(), 20, 1e-4);

    const Stats before = ReadStats();
    // These are the ids just below and just above the valid range.
    hero.RefreshHeroSkillValue(0);
    hero.RefreshHeroSkillValue(8);
    EXPECT_EQ(ReadStats().hp, before.hp);
    EXPECT_TRUE(Player::HP.StatModifiers().empty()) << "ids outside 1 to 7 change nothing";
}

// The base is set to 0 because a multiplying skill would leave it there; the result shows that
// leech is added as points. After the second level it is 0.05, not the sum 0.08.
TEST_F(BattlePlayerTest, TheLeechSkillAddsItsPointsToAHeroWithoutLeech) {
    Player::LEECH_LIFE = CharacterStat(0);
    const auto leech = static_cast<int32_t>(StatType::IncreaseLeechLife);
    PlayerEquipment::ApplySkill(leech, 0.03f);
    EXPECT_FLOAT_EQ(Player::LEECH_LIFE.Value(), 0.03f);
    PlayerEquipment::ApplySkill(leech, 0.05f);  // the next level replaces the last
    EXPECT_FLOAT_EQ(Player::LEECH_LIFE.Value(), 0.05f);
}

// A base speed, the skill's share and the attack speed that must come out.
struct SpeedCase {
    const char* name;
    float base;
    float skill;  // the attack speed skill's share
    float want;
};

class BattlePlayerSpeedTest : public BattlePlayerTest,
                              public ::testing::WithParamInterface<SpeedCase> {};

// The share multiplies the base: 1 x (1 - 0.8) = 0.2 stays as it is, while 1 x (1 - 1) = 0 and 1 x
// (1 - 5) = -4 are raised to the minimum. A value that is not a number must also end at the
// minimum, though a plain less-than test is false for it.
TEST_P(BattlePlayerSpeedTest, TheHeroAlwaysStrikesAtSomePace) {
    const SpeedCase& c = GetParam();
    // The base goes first, since assigning it after the skill would throw the skill's modifier
    // away.
    Player::SPD = CharacterStat(c.base);
    PlayerEquipment::ApplySkill(static_cast<int32_t>(StatType::IncreaseAttackSpeed), c.skill);
    EXPECT_FLOAT_EQ(Player::AttackSpeed(), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattlePlayerSpeedTest,
    ::testing::Values(SpeedCase{"usual", 1, 0.5f, 1.5f},
                      SpeedCase{"just_above_the_floor", 1, -0.8f, 0.2f},
                      SpeedCase{"skill_of_minus_one", 1, -1, Player::kMinAttackSpeed},
                      SpeedCase{"below_zero", 1, -5, Player::kMinAttackSpeed},
                      SpeedCase{"hero_without_speed", 0, 0, Player::kMinAttackSpeed},
                      SpeedCase{"not_a_number", std::numeric_limits<float>::quiet_NaN(), 0,
                                Player::kMinAttackSpeed}),
    [](const auto& info) { return std::string(info.param.name); });

// Block chances and critical rates are 0 or 1 in the table, so the outcome does not hang on the
// seed.
struct BlowCase {
    const char* name;
    float block;
    bool never_miss;
    int32_t enemy_def;
    float crit_rate;
    int32_t enemy_hp_after;
    float hero_hp_after;
};

class BattlePlayerBlowTest : public BattlePlayerTest,
                             public ::testing::WithParamInterface<BlowCase> {};

// Hero blow 10, critical bonus 50%, leech 50%, hero at 50 of 100, enemy at 100.
TEST_P(BattlePlayerBlowTest, OneBlowAgainstTheEnemy) {
    const BlowCase& c = GetParam();
    // Init alone is enough here, as the damage, critical, leech and health values are set by hand
    // below.
    Player& hero = MakeHero();
    hero.Init();
    NormalEnemies& target = MakeEnemy(100, c.enemy_def, c.block);
    SetBlow(10, c.crit_rate, 0.5f, 0.5f);
    // Static like the statistics, so each row sets it, including the rows that want it off.
    Contains::is_never_miss = c.never_miss;
    // Changes both sides at once: the enemy loses what lands and the hero gains the leech. A plain
    // blow of 10 takes the enemy from 100 to 90 and the hero from 50 to 55.
    hero.ResolveAttack(target);
    EXPECT_EQ(target._hp, c.enemy_hp_after);
    EXPECT_FLOAT_EQ(Player::CURRENT_HP, c.hero_hp_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattlePlayerBlowTest,
    ::testing::Values(BlowCase{"blocked", 1, false, 0, 0, 100, 50},
                      BlowCase{"never_miss_ignores_block", 1, true, 0, 0, 90, 55},
                      BlowCase{"plain", 0, false, 0, 0, 90, 55},
                      // The defence takes 0.7 x 5 = 3.5 off: 6 lands, 3 is leeched.
                      BlowCase{"defence", 0, false, 5, 0, 94, 53},
                      // 15 lands, yet the leech is taken from the 10 before the bonus.
                      BlowCase{"critical_leech_before_bonus", 0, false, 0, 1, 85, 55},
                      // Nothing gets through: the enemy takes a 0 hit and nothing is leeched.
                      BlowCase{"walled", 0, false, 100, 1, 100, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// The damage before the critical bonus, the damage after it, and the text and effect expected.
struct DisplayCase {
    const char* name;
    int32_t dmg, d;
    const char* text;
    PoolEnums::PoolFxId fx;
};

class BattlePlayerDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

// The two numbers alone decide the display. Zero means blocked, equal numbers a plain hit, and a
// larger second number a critical: 10 and 15 show the word with 15 below it.
TEST_P(BattlePlayerDisplayTest, ALandedBlowShowsItsNumberOrItsWord) {
    const Player::BlowDisplay shown = Player::GetBlowDisplay(GetParam().dmg, GetParam().d);
    EXPECT_EQ(shown.text, GetParam().text);
    EXPECT_EQ(shown.fx, GetParam().fx);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattlePlayerDisplayTest,
    ::testing::Values(DisplayCase{"blocked", 0, 0, "Block", PoolEnums::PoolFxId::None},
                      DisplayCase{"plain", 12, 12, "12", PoolEnums::PoolFxId::fx_hit},
                      DisplayCase{"critical", 10, 15, "<color=#FF001F>Critical!</color>\n15",
                                  PoolEnums::PoolFxId::fx_hit_critical}),
    [](const auto& info) { return std::string(info.param.name); });

// The blow of 10 exceeds the enemy's 5 health. The target is set by hand beforehand, so finding
// none afterwards means the hero let it go.
TEST_F(BattlePlayerTest, AKillingBlowKillsTheTargetAndDropsIt) {
    Player& hero = MakeHero();
    hero.Init();
    NormalEnemies& target = MakeEnemy(5, 0, 0);
    hero.enemy = &target;
    SetBlow(10, 0, 0, 0);
    hero.ResolveAttack(target);
    EXPECT_TRUE(target.IsEmptyHP());
    EXPECT_EQ(hero.GetTargetEnemy(), nullptr);
}

// The damage taken at 50 health, with the health and the state expected afterwards.
struct HitCase {
    const char* name;
    int32_t damage;
    float hp_after;
    State state_after;
};

class BattlePlayerHitTest : public BattlePlayerTest,
                            public ::testing::WithParamInterface<HitCase> {};

// Damage of exactly 50 already kills, and 80 stops at 0 instead of leaving -30. A negative hit
// changes no health and leaves the hero idle.
TEST_P(BattlePlayerHitTest, AHitLowersHealthNeverBelowZeroAndNeverHeals) {
    Player& hero = MakeReadyHero();
    // Set after the hero is ready, because his set-up fills his health.
    Player::CURRENT_HP = 50;
    hero.DoHit(GetParam().damage);
    EXPECT_FLOAT_EQ(Player::CURRENT_HP, GetParam().hp_after);
    EXPECT_EQ(hero.GetCurrentState(), GetParam().state_after);
    EXPECT_EQ(hero.IsEmptyHp(), GetParam().hp_after <= 0);
    EXPECT_TRUE(hero.is_ready_enable_hp_bar) << "every hit asks for the health bar";
}

INSTANTIATE_TEST_SUITE_P(Cases, BattlePlayerHitTest,
                         ::testing::Values(HitCase{"wounded", 20, 30, State::IDLE},
                                           HitCase{"negative_never_heals", -5, 50, State::IDLE},
                                           HitCase{"exactly_fatal", 50, 0, State::DIE},
                                           HitCase{"overkill_stops_at_zero", 80, 0, State::DIE}),
                         [](const auto& info) { return std::string(info.param.name); });

// From 98 a heal of 5 would reach 103 and is cut to 100. A negative heal is ignored and does not
// wound.
TEST_F(BattlePlayerTest, HealingStopsAtTheMaximum) {
    MakeReadyHero();
    Player& hero = *engine::FindObjectOfType<Player>();
    hero.DoRecoverHp(5);
    EXPECT_FLOAT_EQ(Player::CURRENT_HP, 100) << "full health stays full";
    Player::CURRENT_HP = 98;
    hero.DoRecoverHp(5);
    EXPECT_FLOAT_EQ(Player::CURRENT_HP, 100);
    Player::CURRENT_HP = 50;
    hero.DoRecoverHp(-5);
    EXPECT_FLOAT_EQ(Player::CURRENT_HP, 50);
}

// The second hit comes 2.9 seconds after the first. The check 2.9 seconds later is 5.8 after the
// first hit, so a countdown that had not restarted would have hidden the bar by then. The last run
// passes three seconds since the second hit.
TEST_F(BattlePlayerTest, TheHealthBarShowsOnAHitAndHidesThreeSecondsAfterTheLast) {
    Player& hero = MakeHero();
    HpView* bar = nullptr;
    {
        engine::World::BuildScope scope(world);
        engine::GameObject& node = engine::CreateGameObject("bar", &hero.transform());
        bar = &node.AddComponent<HpView>();
        bar->transform_hp_bar = &node;
        // The bar is attached before Init, so the set-up already finds it and the hidden state can
        // be checked right after.
        hero.hp_bar = bar;
    }
    hero.Init();
    hero.InitData(AppManager::GetPlayerStats(1));
    EXPECT_FALSE(bar->is_enabled_hp_bar);
    hero.DoHit(10);
    Run(2.9f);
    EXPECT_TRUE(bar->is_enabled_hp_bar);
    hero.DoHit(10);
    Run(2.9f);
    EXPECT_TRUE(bar->is_enabled_hp_bar) << "the second hit restarted the countdown";
    Run(0.2f);
    EXPECT_FALSE(bar->is_enabled_hp_bar);
}

// One attack cycle as the clips drive it: the action moment kills the weak enemy, the end of
// the animation sends the hero walking again.
TEST_F(BattlePlayerTest, TheAttackAnimationsEventsStrikeAndThenWalkOnOverTheDead) {
    // The body is added before the set-up calls, and the blow values go in after them so that the
    // loaded statistics do not replace them.
    Player& hero = MakeHero();
    AddBody(hero);
    hero.Init();
    hero.InitData(AppManager::GetPlayerStats(1));
    hero.InitState();
    hero.Enable();
    hero.SwitchState(State::WALK);
    SetBlow(20, 0, 0, 0);
    NormalEnemies& target = MakeEnemy(15, 0, 0);
    hero.enemy = &target;  // as a trigger contact leaves it
    // A short run is enough for the walking hero to notice his target and start the attack.
    Run(0.1f);
    EXPECT_EQ(hero.GetCurrentState(), State::ATTACK);
    // At speed 1 the clip's times are real times: the strike comes 0.25 seconds into the attack
    // and the end at 0.5. The checks at 0.4 and 0.7 seconds in total fall after one and then the
    // other.
    EXPECT_FLOAT_EQ(hero.animation_helper->controller->speed, 1) << "SPD 1";
    Run(0.3f);
    EXPECT_TRUE(target.IsEmptyHP()) << "one blow of 20 kills 15 of health";
    EXPECT_EQ(hero.GetCurrentState(), State::ATTACK) << "the animation is not over yet";
    Run(0.3f);
    EXPECT_EQ(hero.GetCurrentState(), State::WALK);
}

// A hero replaced while his die clip runs (the rebuild after a death) loses his body first;
// leaving the die state must not reach back into it.
TEST_F(BattlePlayerTest, AHeroDestroyedWhileDyingLeavesCleanly) {
    Player& hero = MakeHero();
    AddBody(hero);
    hero.Init();
    hero.InitData(AppManager::GetPlayerStats(1));
    hero.InitState();
    hero.Enable();
    // Far more than his health, so the die clip starts at once.
    hero.DoHit(1000);
    ASSERT_EQ(hero.GetCurrentState(), State::DIE);
    // Taken before the destruction. The reference turns false once its object is gone, where a
    // plain pointer could not tell.
    engine::Ref<Player> gone = &hero;
    engine::Destroy(&hero.gameObject());
    // Longer than the half-second die clip, so its end event would have come due within this run.
    Run(0.6f);
    EXPECT_FALSE(gone);
}

// The hands show the worn weapon and shield from the save, at creation and on every equip
// event; taking the item off empties the hand, and armor or trinkets change no visual.
TEST_F(BattlePlayerTest, TheHandsFollowTheWornWeaponAndShield) {
    // Registers small templates whose objects carry their key as name, which lets the test read
    // from a hand which item it holds. The key is captured by value because the function is called
    // after the loop has ended, and the return type is spelled out so that a reference comes back,
    // not a copy.
    for (const char* key : {"test_weapon_1", "test_weapon_2", "test_shield_1"})
        engine::Templates::Register(key, [key](engine::Transform* parent) -> engine::GameObject& {
            return engine::CreateGameObject(key, parent);
        });
    UserData& data = UserData::Instance;
    // Worn before the hero exists, to test what his creation shows without an equip event.
    data.weapon_equipment_char_level = 1;
    Player* hero = nullptr;
    {
        engine::World::BuildScope scope(world);
        // The event dispatcher and the item bundle are created ahead of the hero, who depends on
        // both for his visuals.
        engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
        auto& bundle = engine::CreateGameObject("bundle").AddComponent<GameBundle>();
        // Listed by level from 1: the first entry is the level 1 weapon, the second level 2.
        bundle.weaponBundle = {{"test_weapon_1"}, {"test_weapon_2"}};
        bundle.shieldBundle = {{"test_shield_1"}};
        hero = &engine::CreateGameObject("hero").AddComponent<Player>();
        hero->transformWeapon = &engine::CreateGameObject("weapon", &hero->transform());
        hero->transformShield = &engine::CreateGameObject("shield", &hero->transform());
    }
    // Gives the item's name when the hand holds exactly one child, otherwise the number of
    // children. An empty hand reads "0", and an old item left beside the new one would read "2".
    const auto hand = [](const engine::Ref<engine::GameObject>& node) -> std::string {
        if (node->transform().childCount() != 1)
            return std::to_string(node->transform().childCount());
        return node->transform().GetChild(0).gameObject().name;
    };
    // The event names only the slot, so the worn level must be in the save before this is called.
    // The ticks give the old visual time to go and the new one time to appear.
    const auto equip = [&](TabInventoryId id) {
        ActionExtension::PostActionEvent(ActionEvents::EquipItem{id});
        Run(0.1f);
    };
    Run(0.1f);
    EXPECT_EQ(hand(hero->transformWeapon), "test_weapon_1") << "worn from the save at creation";
    EXPECT_EQ(hand(hero->transformShield), "0") << "no shield worn";

    // Both levels change together but the slots are announced one at a time, which shows that an
    // event refreshes its own slot and leaves the other stale.
    data.weapon_equipment_char_level = 2;
    data.shield_equipment_char_level = 1;
    equip(TabInventoryId::Weapons);
    EXPECT_EQ(hand(hero->transformWeapon), "test_weapon_2");
    EXPECT_EQ(hand(hero->transformShield), "0") << "only the slot named by the event";
    equip(TabInventoryId::Shield);
    EXPECT_EQ(hand(hero->transformShield), "test_shield_1");

    // The weapon is already off in the save here, so a refresh of the wrong slot would empty the
    // hand and be noticed.
    data.weapon_equipment_char_level = 0;
    equip(TabInventoryId::Armor);
    EXPECT_EQ(hand(hero->transformWeapon), "test_weapon_2") << "armor changes no visual";
    equip(TabInventoryId::Weapons);
    EXPECT_EQ(hand(hero->transformWeapon), "0") << "taken off: the hand is empty";
}

}  // namespace
