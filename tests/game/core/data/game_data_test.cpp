// Content tables: the lookups' rules, the shipped content, and what a broken file does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "game/core/data/game_data.h"
#include "game/core/rules/currency.h"
#include "tests/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// The tests check GameData's lookups on small tables built in memory, then GameData::Load and
// GameConfig::Read on real files. For the files, a fixture gives each test its own copy of the
// shipped data folder, which the test may overwrite or delete from before loading. Load hands back
// either a value or an error text, so tests that go on to use the data assert the value first.
// Item level caps are a separate step, applied to a configuration after both have been read.
Weapons Weapon(int32_t lvl, int32_t mindmg) {
    return Weapons{mindmg, mindmg, lvl, {}};
}
// HP is the last of the six positional fields and serves as the record's mark in these tests.
// Enemy and boss tables share this type, so the helper fills both.
EnemyData Boss(int32_t hp) {
    return EnemyData{0, 0, 0, 0, 0, hp};
}

// Step k costs 10 * k, so a price tells which step a lookup chose: 30 means the third.
Skill FiveStepSkill() {
    Skill skill;
    for (int k = 1; k <= 5; ++k) skill.steps.push_back({0.1f * k, 3, 10 * k});
    return skill;
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the next Load reads it. An existing file is replaced whole.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

class ContentFolder : public ::testing::Test {
  protected:
    // Without the recursive option, copy takes the files directly inside the folder and leaves out
    // any subfolders.
    void SetUp() override { fs::copy(fs::path(BRINDLEMOOR_CONTENT_DIR) / "data", folder_); }
    // This must stay above folder_, whose initialiser uses it, since members are initialised in
    // the order they are declared.
    ScratchFolder scratch_{"content"};
    fs::path folder_ = scratch_ / "data";
};

}  // namespace

TEST(GameDataLookup, LevelLookupsTakeTheFirstMatchAndGiveNoneWithoutOne) {
    GameData data;
    // Two records share level 2, so the lookup must give 5, the earlier one. Level 3 finds nothing
    // although there are three records, because the match is on lvl and not on position.
    data.weapons_data = {Weapon(1, 3), Weapon(2, 5), Weapon(2, 9)};
    EXPECT_EQ(data.GetDataWeapons(2)->mindmg, 5);
    EXPECT_EQ(data.GetDataWeapons(0), nullptr);
    EXPECT_EQ(data.GetDataWeapons(3), nullptr);
    EXPECT_EQ(data.GetDataArmor(1), nullptr);
}

TEST(GameDataLookup, BossClampsToTheLastRecord) {
    GameData data;
    data.bossData = {Boss(10), Boss(20), Boss(30)};
    // Boss levels count from 1. Anything past the third record gives the last one, as 7 gives 30,
    // and anything below 1 gives the first.
    const std::pair<int32_t, int32_t> cases[] = {{1, 10}, {3, 30}, {7, 30}, {0, 10}, {-5, 10}};
    for (auto [level, hp] : cases) EXPECT_EQ(data.GetBossData(level).HP, hp) << level;
    EXPECT_EQ(data.GetMaxLevelBossData(), 3);
}

TEST(GameDataLookup, EmptyEnemyTablesGiveAnEmptyRecordInsteadOfCrashing) {
    GameData data;
    EXPECT_EQ(data.GetEnemyData().HP, 0);
    EXPECT_EQ(data.GetBossData(4).HP, 0);
}

TEST(GameDataLookup, RandomEnemyComesFromTheWholeTable) {
    GameData data;
    data.enemyData = {Boss(1), Boss(2), Boss(3)};
    // A fixed seed makes the draws the same on every run, so this test cannot fail now and then by
    // chance.
    engine::Random::InitState(7);
    std::set<int32_t> seen;
    // With 200 draws from three records, a record that never turns up points to a wrong range,
    // such as one that leaves out the last index.
    for (int i = 0; i < 200; ++i) seen.insert(data.GetEnemyData().HP);
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));
}

TEST(GameDataLookup, DetailStepsClampAndMaxLevelFollowsTheirCount) {
    const Skill skill = FiveStepSkill();
    // Level 9 is past the five steps and gives the fifth, at 50, while level 0 gives the first, at
    // 10.
    const std::pair<int32_t, int32_t> cases[] = {{1, 10}, {5, 50}, {9, 50}, {0, 10}};
    for (auto [level, price] : cases) {
        EXPECT_EQ(GameData::GetDataSkillDetail(skill, level).price, price) << level;
    }
    // Level 5 still has a step of its own. Only level 6, one past the count, is the maximum.
    EXPECT_FALSE(skill.IsMaxLevel(5));
    EXPECT_TRUE(skill.IsMaxLevel(6));
    EXPECT_EQ(GameData::GetDataGearDetail(Gear{}, 1).price, 0);  // no steps: an empty step
}

TEST(GameDataLookup, IndexLookupsGiveNoneOutsideTheTable) {
    GameData data;
    data.hero_skill_data = {FiveStepSkill()};
    // The record with id 5 sits at index 0, so a lookup that confused id with index would fail
    // below.
    data.boost_data = {BoostData{5, 1, 45, 120, 2, 2}};
    EXPECT_NE(data.GetSkillByIndex(0), nullptr);
    EXPECT_EQ(data.GetSkillByIndex(1), nullptr);
    EXPECT_EQ(data.GetSkillByIndex(-1), nullptr);
    EXPECT_EQ(data.GetGearSkillByIndex(0), nullptr);
    EXPECT_EQ(data.GetBoostDataWithIndex(0)->id, 5);
    // Boosts come back as an optional, unlike skills and gears, which come back as pointers that
    // may be null.
    EXPECT_FALSE(data.GetBoostDataWithIndex(1).has_value());
}

TEST(GameDataLookup, MissingHeroIsANewAllZeroRecord) {
    GameData data;
    data.player_stats = {PlayerStats{1, 6, 9, 2, 0.05f, 0, 0.05f, 0.5f, 150, 1}};
    EXPECT_EQ(data.GetPlayerStats(1).max_dmg, 9);
    // A missing hero gives no null to test for. The caller gets a record whose hp and damage are
    // 0.
    const PlayerStats missing = data.GetPlayerStats(4);
    EXPECT_EQ(missing.hp, 0);
    EXPECT_EQ(missing.min_dmg, 0);
    EXPECT_EQ(missing.spd, 0);
}

TEST(GameDataLookup, IconsTakeTheFirstEntryAndEquipmentPadsTheLevel) {
    GameData data;
    data.currency_icon._currencyIconProperties = {{3, "icon_coin"}, {3, "icon_other"}};
    EXPECT_EQ(*data.GetIconCurrency(3), "icon_coin");
    EXPECT_EQ(data.GetIconCurrency(2), nullptr);
    const EquipmentIcon icon{1, "weapon_"};
    // The number is padded to two digits and never cut, so 7 gives 07 and 123 stays whole. The
    // sign is not counted as a digit: -5 gives -05, where printf's %02d would give -5.
    const std::pair<int32_t, const char*> cases[] = {{7, "weapon_07"},
                                                     {10, "weapon_10"},
                                                     {123, "weapon_123"},
                                                     {0, "weapon_00"},
                                                     {-5, "weapon_-05"}};
    for (auto [level, name] : cases) EXPECT_EQ(icon.GetIcon(level), name);
}

TEST_F(ContentFolder, ShippedContentLoadsWithEveryTable) {
    GameDataResult result = GameData::Load(folder_.string());
    ASSERT_TRUE(result.value) << result.error;
    const GameData& data = *result.value;
    // These sizes are exact, so adding or removing an item, skill, gear or boost means changing
    // the number here. Enemies and bosses have only a lower bound and may grow freely.
    EXPECT_EQ(data.weapons_data.size(), 30u);
    EXPECT_EQ(data.armor_data.size(), 30u);
    EXPECT_EQ(data.shield_data.size(), 16u);
    EXPECT_EQ(data.trinket_data.size(), 6u);
    EXPECT_EQ(data.hero_skill_data.size(), 7u);
    EXPECT_EQ(data.gear_skill_data.size(), 5u);
    EXPECT_EQ(data.boost_data.size(), 5u);
    EXPECT_GE(data.enemyData.size(), 6u);
    EXPECT_GE(data.bossData.size(), 10u);
    EXPECT_FALSE(data.coin_packs.empty());
    EXPECT_FALSE(data.diamond_packs.empty());
    EXPECT_EQ(data.GetPlayerStats(1).id, 1);
    // Every item level has its record and icon prefix, so merging never reaches a gap.
    for (int32_t level = 1; level <= 30; ++level) {
        EXPECT_NE(data.GetDataWeapons(level), nullptr) << level;
        EXPECT_NE(data.GetDataArmor(level), nullptr) << level;
    }
    for (int32_t kind = 1; kind <= 4; ++kind) {
        EXPECT_NE(data.GetEquipmentIcon(static_cast<TabInventoryId>(kind)), nullptr);
    }

    GameConfig config = GameConfig::Read((folder_ / "config.json").string());
    // The caps overwrite what the file said. Read returns a whole new configuration, so they have
    // to be applied to its result.
    data.ApplyItemLevelCaps(config);
    EXPECT_EQ(config.max_weapons_level, 30);
    EXPECT_EQ(config.max_shield_level, 16);
    EXPECT_EQ(config.max_trinket_level, 6);
}

// A tab of s places builds items up to level s, and the worn slot takes one more: a slot gear
// level that adds a place past what the kind's item table can use sells nothing.
TEST_F(ContentFolder, NoSlotGearLevelIsSoldThatItsItemTableCannotUse) {
    GameDataResult result = GameData::Load(folder_.string());
    ASSERT_TRUE(result.value) << result.error;
    const GameData& data = *result.value;
    const GameConfig config = GameConfig::Read((folder_ / "config.json").string());
    // Each row ties a slot gear's id to the item table it serves and to the places the
    // configuration gives before any gear is bought.
    const struct {
        int32_t gear_id;
        size_t table_levels;
        int32_t base_places;
    } slots[] = {
        {2, data.armor_data.size(), config.max_armor_in_inventory},
        {3, data.shield_data.size(), config.max_shield_in_inventory},
        {4, data.trinket_data.size(), config.max_trinket_in_inventory},
        {5, data.weapons_data.size(), config.max_weapons_in_inventory},
    };
    for (const auto& slot : slots) {
        SCOPED_TRACE(slot.gear_id);
        // The gear is found by id, so the order of the gear table does not matter here.
        const auto gear = std::find_if(data.gear_skill_data.begin(), data.gear_skill_data.end(),
                                       [&](const Gear& g) { return g.id == slot.gear_id; });
        ASSERT_NE(gear, data.gear_skill_data.end());
        ASSERT_FALSE(gear->steps.empty());
        // For example, a table of 16 levels with 4 base places leaves 16 - 1 - 4 = 11 places worth
        // selling. The size is cast to float first, because an unsigned subtraction would wrap
        // round when the result falls below zero.
        const auto useful = static_cast<float>(slot.table_levels) - 1 - slot.base_places;
        // Only the last step is compared, as its value stands for the gear at its highest level.
        EXPECT_LE(gear->steps.back().value, useful);
    }
}

// Gems come only from videos: every gear level a player can buy with coins alone.
TEST_F(ContentFolder, EveryGearLevelIsSoldForCoins) {
    GameDataResult result = GameData::Load(folder_.string());
    ASSERT_TRUE(result.value) << result.error;
    for (const Gear& gear : result.value->gear_skill_data) {
        for (size_t k = 0; k < gear.steps.size(); ++k) {
            // The failure message counts levels from 1, as the game's lookups do, while k counts
            // from 0.
            EXPECT_EQ(gear.steps[k].currency_id, static_cast<int32_t>(Currency::CurrencyId::Coins))
                << "gear " << gear.id << " level " << k + 1;
        }
    }
}

TEST_F(ContentFolder, SkillsAndGearReadTheIdAndStepsOfTheirOwnFile) {
    // Each file also carries the other file's keys: only its own may be read.
    WriteFile(folder_ / "hero_skills.json",
              R"([{"ability_id":4,"gear_id":9,"skill_detail":[{"value":0.5,"price":7}],)"
              R"("gear_detail":[{},{}]}])");
    WriteFile(folder_ / "gears.json",
              R"([{"gear_id":3,"ability_id":9,"gear_detail":[{"price":1},{"price":2}],)"
              R"("skill_detail":[{}]}])");
    GameDataResult result = GameData::Load(folder_.string());
    ASSERT_TRUE(result.value) << result.error;
    // Reading the wrong keys would show at once: the id would be 9 instead of 4, and there would
    // be two steps instead of one.
    const Skill& skill = *result.value->GetSkillByIndex(0);
    EXPECT_EQ(skill.id, 4);
    ASSERT_EQ(skill.steps.size(), 1u);
    EXPECT_EQ(skill.steps[0].price, 7);
    EXPECT_EQ(skill.steps[0].value, 0.5f);
    const Gear& gear = *result.value->GetGearSkillByIndex(0);
    EXPECT_EQ(gear.id, 3);
    ASSERT_EQ(gear.steps.size(), 2u);
    EXPECT_EQ(GameData::GetDataGearDetail(gear, 2).price, 2);
}

TEST_F(ContentFolder, BrokenTableNamesItsFileAndElement) {
    // The first three records lack mindmg and still pass, so a missing field is no error here,
    // while one of the wrong type is. Elements count from 0, which makes the fourth record element
    // 3.
    WriteFile(folder_ / "weapons.json",
              R"([{"lvl":1},{"lvl":2},{"lvl":3},{"lvl":4,"mindmg":"strong"}])");
    GameDataResult result = GameData::Load(folder_.string());
    EXPECT_FALSE(result.value);
    EXPECT_EQ(result.error, "weapons.json: element 3: field 'mindmg': expected an integer");
}

TEST_F(ContentFolder, MissingOrEmptyRequiredTableStopsLoading) {
    fs::remove(folder_ / "shields.json");
    EXPECT_EQ(GameData::Load(folder_.string()).error, "shields.json: cannot be read");
    WriteFile(folder_ / "shields.json", "[]");
    WriteFile(folder_ / "bosses.json", "[]");
    // Both tables are empty at this point, and the message names bosses.json alone.
    EXPECT_EQ(GameData::Load(folder_.string()).error, "bosses.json: the table is empty");
}

TEST_F(ContentFolder, ValuesNoFightOrPurchaseCanUseStopLoadingNamingFileAndField) {
    // Each row replaces one file and gives the message expected for it. The element number counts
    // from 0, and for nested steps the field carries its own index, as in gear_detail[1].price. A
    // SpeedAttack that is left out is refused under the same rule as one of 0.
    const struct {
        const char* file;
        const char* text;
        const char* error;  // the start of the message
    } cases[] = {
        {"enemies.json", R"([{"HP":10,"SpeedAttack":1},{"HP":0,"SpeedAttack":1}])",
         "enemies.json: element 1: field 'HP': must be above 0"},
        {"enemies.json", R"([{"HP":-50,"SpeedAttack":1}])",
         "enemies.json: element 0: field 'HP': must be above 0"},
        {"enemies.json", R"([{"HP":10,"SpeedAttack":0}])",
         "enemies.json: element 0: field 'SpeedAttack': must be above 0"},
        {"enemies.json", R"([{"HP":10,"SpeedAttack":-1}])",
         "enemies.json: element 0: field 'SpeedAttack': must be above 0"},
        // null is how a float is left without a number.
        {"enemies.json", R"([{"HP":10,"SpeedAttack":null}])",
         "enemies.json: element 0: field 'SpeedAttack': must be above 0"},
        {"enemies.json", R"([{"HP":10}])",
         "enemies.json: element 0: field 'SpeedAttack': must be above 0"},
        {"enemies.json", "", "enemies.json: parse error"},
        {"enemies.json", "[]", "enemies.json: the table is empty"},
        {"bosses.json", R"([{"HP":0,"SpeedAttack":2}])",
         "bosses.json: element 0: field 'HP': must be above 0"},
        {"gears.json", R"([{"gear_id":1,"gear_detail":[{"price":10},{"price":-1000}]}])",
         "gears.json: element 0: field 'gear_detail[1].price': must not be below 0"},
        {"hero_skills.json", R"([{},{"ability_id":2,"skill_detail":[{"price":-1}]}])",
         "hero_skills.json: element 1: field 'skill_detail[0].price': must not be below 0"},
        {"boosts.json", R"([{"id":1,"price":-5}])",
         "boosts.json: element 0: field 'price': must not be below 0"},
        {"coin_packs.json", R"([{"value":500,"price_gem":-5}])",
         "coin_packs.json: element 0: field 'price_gem': must not be below 0"},
        {"coin_packs.json", R"([{"value":-500,"price_gem":5}])",
         "coin_packs.json: element 0: field 'value': must not be below 0"},
        {"diamond_packs.json", R"([{"value":-5}])",
         "diamond_packs.json: element 0: field 'value': must not be below 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text);
        const fs::path path = folder_ / c.file;
        // The shipped text is kept and written back at the end of the round, so each case is
        // loaded with one broken file only. Without that, an earlier case's error could hide a
        // later one.
        const std::string shipped = engine::files::ReadText(path).value();
        WriteFile(path, c.text);
        const GameDataResult result = GameData::Load(folder_.string());
        EXPECT_FALSE(result.value);
        // Only the start is compared, because a parse error goes on with details that this table
        // does not spell out.
        EXPECT_EQ(result.error.substr(0, std::strlen(c.error)), c.error) << result.error;
        WriteFile(path, shipped);
    }
    // What the refused values border on is played with.
    WriteFile(folder_ / "enemies.json", R"([{"HP":1,"SpeedAttack":0.01}])");
    // A price of 0 is allowed, as is an enemy with 1 HP. Both files are changed before the one
    // load, since neither should stop it.
    WriteFile(folder_ / "gears.json", R"([{"gear_id":1,"gear_detail":[{"price":0}]}])");
    EXPECT_TRUE(GameData::Load(folder_.string()).value);
}

TEST_F(ContentFolder, ItemCapsAreTheTableSizes) {
    // The levels are 1 and 9 but there are two records, so the cap becomes 2, replacing the 99 set
    // below. The count equals the highest level only while a table runs from 1 without gaps.
    WriteFile(folder_ / "weapons.json", "[" + std::string(R"({"lvl":1},)") + R"({"lvl":9})" + "]");
    GameDataResult result = GameData::Load(folder_.string());
    ASSERT_TRUE(result.value) << result.error;
    GameConfig config;
    config.max_weapons_level = 99;
    result.value->ApplyItemLevelCaps(config);
    EXPECT_EQ(config.max_weapons_level, 2);
}

TEST_F(ContentFolder, ConfigurationFallsBackToDefaults) {
    const fs::path path = folder_ / "config.json";
    // Only one field is given, and the others must keep their defaults instead of becoming zero.
    WriteFile(path, R"({"max_enemy_each_lvl":5})");
    GameConfig partial = GameConfig::Read(path.string());
    EXPECT_EQ(partial.max_enemy_each_lvl, 5);
    EXPECT_EQ(partial.max_time_craft, 6.0f);
    EXPECT_EQ(partial.rate_def_to_effect_dmg, 0.7f);

    const GameConfig defaults;
    // Three kinds of damage are tried: text that is not JSON, a field of the wrong type, and an
    // array where an object belongs. Each must give the defaults and not stop the caller.
    for (const char* broken : {"not json", R"({"max_enemy_each_lvl":"ten"})", "[1,2]"}) {
        WriteFile(path, broken);
        const GameConfig config = GameConfig::Read(path.string());
        EXPECT_EQ(config.max_enemy_each_lvl, defaults.max_enemy_each_lvl) << broken;
        EXPECT_EQ(config.rate_drop_gold, defaults.rate_drop_gold) << broken;
    }
    fs::remove(path);
    EXPECT_EQ(GameConfig::Read(path.string()).max_weapons_level, 30);
}

TEST_F(ContentFolder, DamagedTablesAreRefusedByNameAndNeverCrashTheLoader) {
    const fs::path table = folder_ / "weapons.json";
    const std::string good = engine::files::ReadText(table).value();
    // The fixed start makes every run damage the file in the same way, so a round number in a
    // failure message is enough to repeat it.
    uint32_t state = 99;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after very few steps, so they are dropped before
        // the remainders are taken.
        return state >> 8;
    };
    for (int round = 0; round < 200; ++round) {
        // Each round starts again from the good text, so damage does not pile up from one round to
        // the next.
        std::string damaged = good;
        if (round % 4 == 0) {
            // The new length is always below the old one, so at least one byte is lost, and the
            // file may end up empty. Every fourth round cuts the file, and the others overwrite
            // one to three bytes.
            damaged.resize(next() % damaged.size());
        } else {
            for (int hits = 1 + next() % 3; hits > 0; --hits)
                damaged[next() % damaged.size()] = static_cast<char>(next() % 256);
        }
        WriteFile(table, damaged);
        const auto result = GameData::Load(folder_.string());
        // A hit may only turn one digit into another and leave a table that still loads, so
        // success is accepted. What counts is that a refusal names the file.
        if (!result.value) {
            ASSERT_NE(result.error.find("weapons.json"), std::string::npos)
                << "round " << round << ": " << result.error;
        }
    }
}
