// Enemies and bosses: growth by level, coin amounts, the attack timer against the hero, taking
// blows, contacts, and the share of deaths that drop coins.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "engine/animation/animation.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"
#include "game/battle/enemies/boss_enemies.h"
#include "game/battle/enemies/enemy_scaling.h"
#include "game/battle/enemies/normal_enemies.h"
#include "game/battle/hero/player.h"
#include "game/core/data/game_config.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/core/state/game_state.h"
#include "tests/game/game_state_fixture.h"

namespace fs = std::filesystem;

namespace {

// Checks enemies from the growth arithmetic up to fights in a ticking world. The arithmetic is
// tested with plain tables. The rest uses a fixture that loads a copy of the game's data with its
// own bonuses and boss list, then builds enemies and a hero by hand. Init turns a record into
// health, defence, damage and coins using the saved level, so a test sets that level and the
// configuration first. After that, ticks drive the attack timer and the contacts, while hits and
// deaths are called directly. The save, the configuration and the hero's statistics are static and
// shared by the objects in a test.
constexpr float kFrame = 1.0f / 60;
// Length of each clip the fixture makes, idle and hit included. The attack timing test counts on
// this half second.
constexpr float kAttackClip = 0.5f;

// A starting value, the share added per step, the number of steps and the expected result.
struct ScaleCase {
    const char* name;
    int32_t value;
    float percent;
    float steps;
    int32_t want;
};

class BattleEnemyScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// The rounding applies to the added part, not to the total. For 5 with one step of 0.5 the
// addition 2.5 goes to 2, giving 7, where rounding the total 7.5 to even would give 8. For 3 the
// addition 1.5 goes to 2, giving 5.
TEST_P(BattleEnemyScaleTest, EachStepAddsItsShareRoundedHalfToEven) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(EnemyScaling::Scale(c.value, c.percent, c.steps), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleEnemyScaleTest,
                         ::testing::Values(ScaleCase{"level_1", 100, 0.1f, 0, 100},
                                           ScaleCase{"level_3", 100, 0.1f, 2, 120},
                                           ScaleCase{"half_down_to_even", 5, 0.5f, 1, 7},
                                           ScaleCase{"half_up_to_even", 3, 0.5f, 1, 5},
                                           ScaleCase{"zero_stays_zero", 0, 0.5f, 9, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Expected growth steps for one saved level, for a normal enemy and for a boss.
struct StepCase {
    int32_t level;
    float normal_steps;
    float boss_steps;  // with 5 boss records
};

class BattleEnemyStepTest : public ::testing::TestWithParam<StepCase> {};

// A normal enemy takes one step per level above 1, a boss one per level above the number of boss
// records. Level 7 therefore gives 6 steps and, with 5 records, 2. Neither count drops below zero,
// and levels past the largest allowed one count as that one.
TEST_P(BattleEnemyStepTest, NormalEnemiesGrowFromLevelOneBossesOnlyPastTheirTable) {
    EXPECT_FLOAT_EQ(EnemyScaling::NormalSteps(GetParam().level), GetParam().normal_steps);
    EXPECT_FLOAT_EQ(EnemyScaling::BossSteps(GetParam().level, 5), GetParam().boss_steps);
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleEnemyStepTest,
                         ::testing::Values(StepCase{1, 0, 0}, StepCase{3, 2, 0}, StepCase{5, 4, 0},
                                           StepCase{7, 6, 2}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // level gets a word in front.
                             return "level_" + std::to_string(info.param.level);
                         });

// A damaged save's level is already mended when loaded; the growth holds on its own all the same.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, BattleEnemyStepTest,
    ::testing::Values(StepCase{0, 0, 0}, StepCase{-5, 0, 0},
                      StepCase{std::numeric_limits<int32_t>::min(), 0, 0},
                      StepCase{UserData::kMaxLevelProcess, UserData::kMaxLevelProcess - 1,
                               UserData::kMaxLevelProcess - 5},
                      StepCase{std::numeric_limits<int32_t>::max(), UserData::kMaxLevelProcess - 1,
                               UserData::kMaxLevelProcess - 5}),
    [](const auto& info) {
        // A minus sign is not allowed in a test name, so it is spelled out. The level is widened
        // before it is negated because the smallest 32-bit value has no positive counterpart in 32
        // bits.
        const int32_t level = info.param.level;
        return (level < 0 ? "minus_" : "level_") +
               std::to_string(level < 0 ? -int64_t{level} : level);
    });

// A world with its own copy of the game data, plus builders for enemies and a hero.
class BattleEnemyTest : public GameStateTest {
  protected:
    // The copy comes first so that the files written next replace the shipped ones, and the load
    // comes after both. The coin bounds are set last, so they hold whatever the load put there.
    void SetUp() override {
        fs::copy(fs::path(BRINDLEMOOR_CONTENT_DIR) / "data", content_);
        // Half the damage and defence and a tenth of the health per step, so a swapped share shows
        // in the results. The coin share is 0, which keeps drops at the plain bounds.
        Put("enemy_bonus.json",
            R"({"PercentDamage": 0.5, "PercentPhysicalDefense": 0.5, "PercentHP": 0.1,
                "PercentGoldDrop": 0})");
        // The coin share is deliberately not 0. If a boss's drop used it, level 7 with its two
        // steps would pay triple, and the test of boss drops would fail.
        Put("boss_bonus.json",
            R"({"PercentDamage": 0, "PercentPhysicalDefense": 0, "PercentHP": 0.5,
                "PercentGoldDrop": 1})");
        std::string bosses = "[";
        // Five records make level 6 the first at which a boss grows. The comma goes in front of
        // each record but the first, as JSON allows none at the end.
        for (int i = 0; i < 5; ++i) bosses += std::string(i ? "," : "") + kRecord;
        Put("bosses.json", (bosses + "]").c_str());
        ASSERT_EQ(AppManager::LoadGameData(content_.string()).error, "");
        GameConfig::Instance.min_gold_drop = 10;
        GameConfig::Instance.max_gold_drop = 20;
    }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the text is on disk before the load reads it.
    void Put(const char* file, const char* text) const { std::ofstream(content_ / file) << text; }

    // Equal damage bounds and a block chance of 0 take chance out of the numbers a test compares.
    static EnemyData Record() {
        return EnemyData{.MinPhysicalDamage = 10,
                         .MaxPhysicalDamage = 10,
                         .PhysicalDefense = 4,
                         .BlockChance = 0,
                         .SpeedAttack = 1,
                         .HP = 100};
    }

    // Builds an enemy of the given type with the parts it refers to, without calling Init, so a
    // test can still change fields or the saved level. The enemy component is added after its
    // sprite, clips and health bar, and its references are filled before the build scope closes.
    template <class T>
    T& MakeEnemy() {
        engine::World::BuildScope scope(world);
        engine::GameObject& body = engine::CreateGameObject("enemy");
        auto& sprite = body.AddComponent<engine::SpriteRenderer>();
        // A material of its own per enemy, so a flash on one cannot be mistaken for a flash on
        // another.
        sprite.material = std::make_shared<engine::Material>();
        auto& clips = body.AddComponent<engine::Animation>();
        // The names must match those given to the enemy below, since it plays its clips by name.
        for (const char* name : {"idle", "hit", "attack"}) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->duration = kAttackClip;
            clips.AddClip(clip, name);
        }
        engine::GameObject& bar = engine::CreateGameObject("bar", &body.transform());
        auto& bar_sprite = bar.AddComponent<engine::SpriteRenderer>();
        bar_sprite.material = std::make_shared<engine::Material>();
        auto& hp_view = bar.AddComponent<HpView>();
        hp_view.sprite_renderer = &bar_sprite;
        hp_view.transform_hp_bar = &bar;
        T& enemy = body.AddComponent<T>();
        enemy.render = &sprite;
        enemy.hp_view = &hp_view;
        enemy.animation_source = &clips;
        enemy.idle_animation_name = "idle";
        enemy.hit_animation_name = "hit";
        enemy.attack_animation_name = "attack";
        return enemy;
    }
    // Health is static, so these values belong to the hero class and not to this object. Current
    // health starts full; a test that wants a wounded hero changes it after this call.
    Player& MakeHero(float hp) {
        engine::World::BuildScope scope(world);
        Player& hero = engine::CreateGameObject("hero").AddComponent<Player>();
        Player::HP = CharacterStat(hp);
        Player::CURRENT_HP = hp;
        return hero;
    }
    // Turns seconds into whole frames of a sixtieth. Half is added before the cut because a
    // product such as 0.95 x 60 may come out just under 57 and lose a frame.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Tick(kFrame);
    }

    // Fills the boss list. The tests hand Init the other record, so what matters here is how many
    // there are.
    static constexpr const char* kRecord =
        R"({"MinPhysicalDamage": 10, "MaxPhysicalDamage": 20, "PhysicalDefense": 4,
            "BlockChance": 0, "SpeedAttack": 1, "HP": 100})";
    // Declared before the path and the world that are built from it. The world, declared last, is
    // torn down first.
    ScratchFolder root_{"battle_enemy"};
    fs::path content_ = root_ / "data";
    engine::World world{
        engine::WorldOptions{.seed = 1, .data_dir = root_.path(), .echo_log = false}};
};

// The saved level, the kind of enemy and the statistics expected after Init.
struct LevelCase {
    bool boss;
    int32_t level;
    int32_t max_hp, def, min_dmg, max_dmg;
};

class BattleEnemyLevelTest : public BattleEnemyTest,
                             public ::testing::WithParamInterface<LevelCase> {};

// Level 3 is two steps for a normal enemy: health 100 + 20, defence 4 + 4, damage 10 + 10. A boss
// at level 7 also has two steps, of half its health each, giving 200, while its other shares are
// 0.
TEST_P(BattleEnemyLevelTest, InitGivesTheRecordGrownByTheLevel) {
    const LevelCase& c = GetParam();
    UserData::Instance.level_process = c.level;
    // The casts give both branches the common base type, which the conditional needs to yield one
    // reference.
    Enemy& enemy = c.boss ? static_cast<Enemy&>(MakeEnemy<BossEnemies>())
                          : static_cast<Enemy&>(MakeEnemy<NormalEnemies>());
    enemy.Init(Record());
    EXPECT_EQ(enemy._max_hp, c.max_hp);
    EXPECT_EQ(enemy._hp, c.max_hp);
    EXPECT_EQ(enemy._def, c.def);
    EXPECT_EQ(enemy._min_dmg, c.min_dmg);
    EXPECT_EQ(enemy._max_dmg, c.max_dmg);
    EXPECT_TRUE(enemy.IsReady);
    EXPECT_EQ(enemy.IsBoss(), c.boss);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleEnemyLevelTest,
    ::testing::Values(LevelCase{false, 1, 100, 4, 10, 10}, LevelCase{false, 3, 120, 8, 20, 20},
                      LevelCase{true, 5, 100, 4, 10, 10}, LevelCase{true, 7, 200, 4, 10, 10},
                      LevelCase{false, 0, 100, 4, 10, 10}, LevelCase{false, -5, 100, 4, 10, 10},
                      LevelCase{true, -5, 100, 4, 10, 10}),
    [](const auto& info) {
        const int32_t level = info.param.level;
        return (info.param.boss ? "boss_level_" : "enemy_level_") +
               std::string(level < 0 ? "minus_" : "") + std::to_string(level < 0 ? -level : level);
    });

// The record placed on the enemy itself wins over the one passed to Init. Health of 7 instead of
// 100 tells which was used.
TEST_F(BattleEnemyTest, AFixedRecordReplacesTheGivenOne) {
    NormalEnemies& enemy = MakeEnemy<NormalEnemies>();
    EnemyData fixed = Record();
    fixed.HP = 7;
    enemy.defaultData = fixed;
    enemy.Init(Record());
    EXPECT_EQ(enemy._max_hp, 7);
}

// Coins are drawn in Init, so a new enemy is made for each draw. Forty draws with a fixed seed
// give both bounds ample chance to turn up.
TEST_F(BattleEnemyTest, CoinsAreOneOfTheTwoBoundsNeverBetween) {
    std::set<int32_t> seen;
    for (int i = 0; i < 40; ++i) {
        NormalEnemies& enemy = MakeEnemy<NormalEnemies>();
        enemy.Init(Record());
        seen.insert(enemy._gold);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{10, 20}));
}

TEST_F(BattleEnemyTest, TheFirstAttackComesAfterItsIntervalAndTheNextAfterTheClipToo) {
    Player& hero = MakeHero(100);
    NormalEnemies& enemy = MakeEnemy<NormalEnemies>();
    enemy.Init(Record());
    // Set by hand in place of a trigger contact, so no colliders are needed.
    enemy.player = &hero;
    enemy.isTouchPlayer = true;
    // 10 against a defence of 0: 10 per blow.
    Run(0.95f);
    EXPECT_FLOAT_EQ(Player::CURRENT_HP, 100);
    Run(0.15f);
    EXPECT_FLOAT_EQ(Player::CURRENT_HP, 90);
    EXPECT_TRUE(enemy.is_attacking);
    Run(0.5f + 0.85f);
    EXPECT_FLOAT_EQ(Player::CURRENT_HP, 90) << "the timer waits for the attack clip";
    Run(0.3f);
    EXPECT_FLOAT_EQ(Player::CURRENT_HP, 80);
}

// Runs past the one-second interval, so an attack would have begun if the hero's health were not
// checked.
TEST_F(BattleEnemyTest, AHeroWithNoHealthIsNotStruck) {
    Player& hero = MakeHero(100);
    Player::CURRENT_HP = 0;
    NormalEnemies& enemy = MakeEnemy<NormalEnemies>();
    enemy.Init(Record());
    enemy.player = &hero;
    enemy.isTouchPlayer = true;
    Run(1.1f);
    EXPECT_FALSE(enemy.is_attacking) << "back to idle at once";
    EXPECT_TRUE(enemy.last_animation_play.empty()) << "no attack clip";
}

// Three hits of 30, 30 and 60 on 100 health leave -20; the count is not held at zero.
TEST_F(BattleEnemyTest, HitsLowerHealthPastZeroAndFlashOnlyOutsideTheEnemysAttack) {
    NormalEnemies& enemy = MakeEnemy<NormalEnemies>();
    enemy.Init(Record());
    EXPECT_FALSE(enemy.hp_view->is_enabled_hp_bar) << "hidden until the first hit";
    enemy.DoHit(30);
    EXPECT_EQ(enemy.last_animation_play, "hit");
    EXPECT_TRUE(engine::Tweens::IsTweening(enemy.material.get())) << "flashing";
    Run(0.2f);
    enemy.DoHit(30);
    EXPECT_TRUE(engine::Tweens::IsTweening(enemy.material.get())) << "flashes again";

    // A full second lets the flash and the hit clip run out, so what is seen after the next hit
    // was started by that hit.
    Run(1);
    enemy.is_attacking = true;
    enemy.DoHit(60);
    EXPECT_FALSE(engine::Tweens::IsTweening(enemy.material.get())) << "no flash mid-attack";
    EXPECT_TRUE(enemy.last_animation_play.empty()) << "no hit clip mid-attack";
    EXPECT_EQ(enemy._hp, -20);
    EXPECT_TRUE(enemy.IsEmptyHP());
    // The fill is read after some ticks, not straight after the hit. It is health over maximum,
    // -20 / 100.
    Run(0.3f);
    EXPECT_FLOAT_EQ(enemy.hp_view->material->GetFloat(enemy.hp_view->id_fill), -0.2f)
        << "the bar takes the negative fraction as it is";
    EXPECT_TRUE(enemy.hp_view->is_enabled_hp_bar);
}

// Both bodies stand in the same place, so they overlap from the first tick. That contact comes
// before Init and must leave no trace.
TEST_F(BattleEnemyTest, ContactsCountOnlyOnceSetUpAndOnlyWithTheHero) {
    Player& hero = MakeHero(100);
    NormalEnemies& enemy = MakeEnemy<NormalEnemies>();
    {
        engine::World::BuildScope scope(world);
        hero.gameObject().tag = "Player";
        hero.gameObject().AddComponent<engine::BoxCollider2D>().isTrigger = true;
        enemy.gameObject().tag = "Enemy";
        enemy.gameObject().AddComponent<engine::BoxCollider2D>().isTrigger = true;
    }
    Run(0.1f);
    EXPECT_FALSE(enemy.isTouchPlayer) << "before Init";

    enemy.Init(Record());
    // The overlap has already begun, so a new contact needs a break. One run with the hero
    // inactive ends it, and switching him on again starts another.
    hero.gameObject().SetActive(false);
    Run(0.1f);
    hero.gameObject().SetActive(true);
    Run(0.1f);
    EXPECT_TRUE(enemy.isTouchPlayer);
    EXPECT_EQ(enemy.player.get(), &hero);
}

// Expects the purse to start empty. The coin bounds are even, so half of the drop is a whole
// number and the bonus of 0.5 needs no rounding.
TEST_F(BattleEnemyTest, ABossAlwaysDropsItsCoinsWithTheHerosBonus) {
    UserData::Instance.level_process = 1;
    MakeHero(100);
    Player::EARN_COIN = CharacterStat(0.5f);
    BossEnemies& boss = MakeEnemy<BossEnemies>();
    boss.Init(Record());
    const int32_t gold = boss._gold;
    // The bonus depends on the boss knowing its hero. The second boss is left without one and pays
    // the plain amount, although a hero exists in the world.
    boss.player = engine::FindObjectOfType<Player>();
    boss.DoDie();
    EXPECT_EQ(UserData::Instance.Coin, gold + gold / 2);

    BossEnemies& untouched = MakeEnemy<BossEnemies>();
    untouched.Init(Record());
    const int32_t before = UserData::Instance.Coin;
    untouched.DoDie();
    EXPECT_EQ(UserData::Instance.Coin, before + untouched._gold) << "no hero touched it: no bonus";
}

// A boss pays the configured number of normal drops of its level, grown as a normal enemy's
// coins are, from level 1 on: inside its table as past it, whatever its own bonus says.
TEST_F(BattleEnemyTest, ABossPaysSeveralNormalDropsOfItsLevel) {
    GameConfig::Instance.boss_drops = 4;
    // The fixture loaded 0 here, which would hide growth. At level 7 the six steps add 3 times the
    // bound, so 10 becomes 40 and four drops make 160.
    game_state.data->enemyStatsBonus.PercentGoldDrop = 0.5f;
    const struct {
        int32_t level;
        std::set<int32_t> paid;
    } cases[] = {
        {1, {40, 80}},    // 4 x (10 or 20)
        {3, {80, 160}},   // 4 x (10 or 20) x (1 + 0.5 x 2)
        {7, {160, 320}},  // past the five boss records: still the normal growth, x 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Set before the enemies are made, because Init fixes the coins for good.
        UserData::Instance.level_process = c.level;
        std::set<int32_t> seen;
        for (int i = 0; i < 40; ++i) {
            BossEnemies& boss = MakeEnemy<BossEnemies>();
            boss.Init(Record());
            seen.insert(boss._gold);
        }
        EXPECT_EQ(seen, c.paid);
    }
}

// The balance starts 7 below the largest 32-bit value, so the drop must exceed 7 for the limit to
// be reached.
TEST_F(BattleEnemyTest, ADropNearTheLargestBalanceStopsThereInsteadOfWrapping) {
    UserData::Instance.level_process = 1;
    UserData::Instance.Coin = 2147483640;
    BossEnemies& boss = MakeEnemy<BossEnemies>();
    boss.Init(Record());
    ASSERT_GT(boss._gold, 7);
    boss.DoDie();
    EXPECT_EQ(UserData::Instance.Coin, std::numeric_limits<int32_t>::max());
}

// About 200 of the 400 kills should pay. The bounds of 160 and 240 lie four standard deviations
// away, and the fixed seed keeps the result the same from run to run.
TEST_F(BattleEnemyTest, AboutTheConfiguredShareOfNormalEnemiesDropCoins) {
    GameConfig::Instance.rate_drop_gold = 0.5f;
    int drops = 0;
    constexpr int kKills = 400;
    for (int i = 0; i < kKills; ++i) {
        NormalEnemies& enemy = MakeEnemy<NormalEnemies>();
        enemy.Init(Record());
        const int32_t before = UserData::Instance.Coin;
        enemy.DoDie();
        // Counts deaths that raised the balance, not the coins. The balance keeps growing, so it
        // is read anew before each death.
        drops += UserData::Instance.Coin > before;
        // Keeps hundreds of dead enemies from piling up in the world.
        engine::Destroy(&enemy.gameObject());
    }
    EXPECT_GT(drops, kKills * 0.4);
    EXPECT_LT(drops, kKills * 0.6);

    // A share of 0 leaves nothing to chance, so one death is enough to check it.
    GameConfig::Instance.rate_drop_gold = 0;
    NormalEnemies& never = MakeEnemy<NormalEnemies>();
    never.Init(Record());
    const int32_t before = UserData::Instance.Coin;
    never.DoDie();
    EXPECT_EQ(UserData::Instance.Coin, before);
}

}  // namespace
