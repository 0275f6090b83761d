// A loaded save read as the data says: levels, the hero played, and owned skills and gear out of
// the data's range, each mended with a log line, and a sound save left exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/data/game_data.h"
#include "game/core/save/user_data.h"
#include "tests/game/game_state_fixture.h"

namespace {

// Each test takes the sound save, bends some of its fields or none, runs FitToData and compares
// the fields afterwards, in nearly every test along with the number of log lines. SmallData and
// SoundSave are matched to each other, so a changed id, step value or table size in one shifts the
// expected values in the cases. The log buffer is reached through static calls and outlives a
// test, so the fixture empties it on both sides of each one. The parameterized suites derive from
// that fixture and run one test body over a list of saved values and their expected readings.
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// Two heroes (3 first), attack speed with three steps, one gear with two.
GameData SmallData() {
    GameData data;
    // The save below plays hero 4, the second record, so a fall back to the first record shows as
    // a change to 3.
    data.player_stats = {PlayerStats{.id = 3, .spd = 1}, PlayerStats{.id = 4, .spd = 2}};
    // A level n takes its value from step n - 1: level 1 reads 0.1, level 3 reads 0.3, and level 0
    // has no step and reads 0.
    data.hero_skill_data = {
        Skill{.id = 7, .steps = {{.value = 0.1f}, {.value = 0.2f}, {.value = 0.3f}}}};
    data.gear_skill_data = {Gear{.id = 1, .steps = {{.value = 0.5f}, {.value = 0.75f}}}};
    // The records stay at their defaults because these tests use just the table sizes, which are
    // the highest worn levels: weapon 3, armor 4, shield 2, trinket 1.
    data.weapons_data.resize(3);
    data.armor_data.resize(4);
    data.shield_data.resize(2);
    data.trinket_data.resize(1);
    return data;
}

// The save as the game itself writes it for SmallData.
UserData SoundSave() {
    UserData save;
    save.level_process = 12;
    save.last_id_char_played = 4;
    // The fields are id, level and value. The value must equal the step of that level exactly,
    // here 0.2f for level 2, or the save would no longer count as sound.
    save.player_skill_data = {{7, 2, 0.2f}};
    save.player_gear_data = {{1, 1, 0.5f}};
    save.weapon_equipment_char_level = 3;
    // Level 0 is an empty slot and a sound value, while the weapon above and the trinket below sit
    // on the last level of their tables.
    save.armor_equipment_char_level = 0;
    save.shield_equipment_char_level = 1;
    save.trinket_equipment_char_level = 1;
    save.rebirth_count = 2;
    save.rebirth_bonus = 0.75f;
    return save;
}

class UserDataFitTest : public GameStateTest {
  protected:
    void SetUp() override {
        engine::LogBuffer::SetEcho(false);
        // Lines left by an earlier test in the same process would otherwise add to the exact
        // counts the tests compare.
        engine::LogBuffer::Clear();
    }
    void TearDown() override { engine::LogBuffer::Clear(); }
};

TEST_F(UserDataFitTest, ASoundSaveIsLeftAsItIsWithoutALogLine) {
    UserData save = SoundSave();
    save.FitToData(SmallData());
    EXPECT_EQ(save.level_process, 12);
    EXPECT_EQ(save.last_id_char_played, 4);
    ASSERT_EQ(save.player_skill_data.size(), 1u);
    EXPECT_EQ(save.player_skill_data[0].level, 2);
    // Exact float comparison is right here, since an untouched value keeps the very bits of the
    // same literal.
    EXPECT_EQ(save.player_skill_data[0].value, 0.2f);
    ASSERT_EQ(save.player_gear_data.size(), 1u);
    EXPECT_EQ(save.player_gear_data[0].value, 0.5f);
    EXPECT_EQ(save.rebirth_bonus, 0.75f);
    EXPECT_TRUE(engine::LogBuffer::Lines().empty());
}

// The bonus multiplies coins and damage: one that is no number, endless or below 0 is none.
TEST_F(UserDataFitTest, ARebirthBonusThatIsNoShareIsNone) {
    // NaN compares false with everything, so a plain test for below 0 would let it pass, and
    // infinity is above 0; each of the three needs its own case.
    for (const float bonus :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -0.5f}) {
        SCOPED_TRACE(bonus);
        // SetUp runs once for the whole test, not once per pass. Without this the second pass
        // would count two lines.
        engine::LogBuffer::Clear();
        UserData save = SoundSave();
        save.rebirth_bonus = bonus;
        save.FitToData(SmallData());
        EXPECT_EQ(save.rebirth_bonus, 0.0f);
        // The count beside the bonus is sound and must survive the mending of its neighbour.
        EXPECT_EQ(save.rebirth_count, 2);
        ASSERT_EQ(engine::LogBuffer::Lines().size(), 1u);
        // rfind with position 0 looks for a match at the very start, so this checks that the line
        // begins with the field's name.
        EXPECT_EQ(engine::LogBuffer::Lines()[0].rfind("save: rebirth_bonus ", 0), 0u);
    }
}

struct LevelCase {
    // Becomes the ending of the test's name, so it must be unique in its list and hold just
    // letters, digits and underscores.
    const char* name;
    int32_t saved;
    int32_t read;
};

class UserDataLevelTest : public UserDataFitTest,
                          public ::testing::WithParamInterface<LevelCase> {};

TEST_P(UserDataLevelTest, ALevelOutOfRangeReadsAsTheNearestEndAndSaysSo) {
    UserData save = SoundSave();
    save.level_process = GetParam().saved;
    save.FitToData(SmallData());
    EXPECT_EQ(save.level_process, GetParam().read);
    EXPECT_EQ(engine::LogBuffer::Lines().size(), 1u);
}

// 0 and the maximum plus 1 are the nearest values outside the range. The two ends of int32_t would
// expose a mend that does arithmetic before it compares, as kIntMin - 1 overflows.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserDataLevelTest,
    ::testing::Values(LevelCase{"zero", 0, 1}, LevelCase{"minus_five", -5, 1},
                      LevelCase{"lowest", kIntMin, 1},
                      LevelCase{"past_the_maximum", UserData::kMaxLevelProcess + 1,
                                UserData::kMaxLevelProcess},
                      LevelCase{"highest", kIntMax, UserData::kMaxLevelProcess}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataFitTest, TheEndsOfTheLevelRangeAreKept) {
    UserData save = SoundSave();
    // The same save is fitted twice and the log is read once at the end, so neither end of the
    // range may write a line.
    for (int32_t level : {1, UserData::kMaxLevelProcess}) {
        save.level_process = level;
        save.FitToData(SmallData());
        EXPECT_EQ(save.level_process, level);
    }
    EXPECT_TRUE(engine::LogBuffer::Lines().empty());
}

struct HeroCase {
    const char* name;
    int32_t saved;
};

class UserDataHeroTest : public UserDataFitTest, public ::testing::WithParamInterface<HeroCase> {};

TEST_P(UserDataHeroTest, AHeroTheDataDoesNotKnowIsTheFirstHeroRecord) {
    UserData save = SoundSave();
    save.last_id_char_played = GetParam().saved;
    save.FitToData(SmallData());
    EXPECT_EQ(save.last_id_char_played, 3);
    EXPECT_EQ(engine::LogBuffer::Lines().size(), 1u);
}

// Heroes are found by id and not by position: 0 would be a valid index into the two records, yet
// no record has that id.
INSTANTIATE_TEST_SUITE_P(Cases, UserDataHeroTest,
                         ::testing::Values(HeroCase{"zero", 0}, HeroCase{"negative", -1},
                                           HeroCase{"past_the_table", 9},
                                           HeroCase{"highest", kIntMax}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataFitTest, WithNoHeroRecordsTheSavedHeroStays) {
    UserData save = SoundSave();
    save.last_id_char_played = 9;
    // An empty GameData has no first record to fall back to. It also lacks the skill, gear and
    // equipment tables, so nothing but the hero is compared here.
    save.FitToData(GameData{});
    EXPECT_EQ(save.last_id_char_played, 9);
}

struct WornCase {
    const char* name;
    int32_t saved;
    int32_t read;
};

class UserDataWornTest : public UserDataFitTest, public ::testing::WithParamInterface<WornCase> {};

// SmallData has three weapon levels and two shield levels.
TEST_P(UserDataWornTest, AWornLevelBelowOneIsEmptyAndOneAboveTheTableIsItsLast) {
    UserData save = SoundSave();
    save.weapon_equipment_char_level = GetParam().saved;
    save.shield_equipment_char_level = GetParam().saved;
    save.FitToData(SmallData());
    EXPECT_EQ(save.weapon_equipment_char_level, GetParam().read);
    // The shield table ends one level earlier than the weapon table: a saved 4 reads as weapon 3
    // and shield 2, a saved -3 as 0 for both.
    EXPECT_EQ(save.shield_equipment_char_level, std::min(GetParam().read, 2));
    EXPECT_EQ(save.armor_equipment_char_level, 0);
    EXPECT_EQ(save.trinket_equipment_char_level, 1);
    // One line for each of the two mended slots; the sound armor and trinket add none.
    EXPECT_EQ(engine::LogBuffer::Lines().size(), 2u);
}

// Each saved value must be out of range for both slots. A saved 3 would be sound for the weapon,
// leaving one log line where the test expects two.
INSTANTIATE_TEST_SUITE_P(Cases, UserDataWornTest,
                         ::testing::Values(WornCase{"minus_three", -3, 0},
                                           WornCase{"lowest", kIntMin, 0},
                                           WornCase{"past_the_table", 4, 3},
                                           WornCase{"highest", kIntMax, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataFitTest, WornLevelsInTheTablesAndEmptySlotsStay) {
    UserData save = SoundSave();
    // Equal to the size of the armor table, so it is the last level still in range.
    save.armor_equipment_char_level = 4;
    save.FitToData(SmallData());
    EXPECT_EQ(save.weapon_equipment_char_level, 3);
    EXPECT_EQ(save.armor_equipment_char_level, 4);
    save.armor_equipment_char_level = 0;
    save.FitToData(SmallData());
    EXPECT_EQ(save.armor_equipment_char_level, 0);
    EXPECT_TRUE(engine::LogBuffer::Lines().empty());
}

struct OwnedCase {
    const char* name;
    PlayerSupportData saved;
    int32_t level;  // -1: dropped
    // Not compared when the level is -1, because then no entry is left to hold a value.
    float value;
};

class UserDataSkillTest : public UserDataFitTest,
                          public ::testing::WithParamInterface<OwnedCase> {};

TEST_P(UserDataSkillTest, ASkillIsReadAsTheDataSaysForItsLevel) {
    const OwnedCase& c = GetParam();
    UserData save = SoundSave();
    save.player_skill_data = {c.saved};
    save.FitToData(SmallData());
    if (c.level < 0) {
        EXPECT_TRUE(save.player_skill_data.empty());
    } else {
        ASSERT_EQ(save.player_skill_data.size(), 1u);
        EXPECT_EQ(save.player_skill_data[0].id, c.saved.id);
        EXPECT_EQ(save.player_skill_data[0].level, c.level);
        EXPECT_EQ(save.player_skill_data[0].value, c.value);
    }
    // An entry gives one line however much of it is wrong: level 9 with value 0.9 becomes level 3
    // with 0.3 and is logged once.
    EXPECT_EQ(engine::LogBuffer::Lines().size(), 1u);
}

// The value follows from the mended level, not from the saved number: 50 at level 1 reads as 0.1.
// In highest_level the value already fits level 3, so the level alone is wrong. A negative level
// becomes 0 with value 0 and the entry stays, whereas an unknown id removes it.
INSTANTIATE_TEST_SUITE_P(Cases, UserDataSkillTest,
                         ::testing::Values(OwnedCase{"value_below_zero", {7, 1, -1.0f}, 1, 0.1f},
                                           OwnedCase{
                                               "value_above_its_level", {7, 1, 50.0f}, 1, 0.1f},
                                           OwnedCase{"level_past_the_table", {7, 9, 0.9f}, 3, 0.3f},
                                           OwnedCase{"highest_level", {7, kIntMax, 0.3f}, 3, 0.3f},
                                           OwnedCase{"level_below_zero", {7, -4, -1.0f}, 0, 0.0f},
                                           OwnedCase{"lowest_level", {7, kIntMin, 0.1f}, 0, 0.0f},
                                           OwnedCase{"unknown_id", {99, 1, -1.0f}, -1, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataFitTest, GearIsReadAlike) {
    UserData save = SoundSave();
    // Gear 1 has two steps, so level 5 becomes 2 and its value 0.75. No gear has id 2, so that
    // entry is dropped, and the two entries give one log line each.
    save.player_gear_data = {{1, 5, -3.0f}, {2, 1, 1.0f}};
    save.FitToData(SmallData());
    ASSERT_EQ(save.player_gear_data.size(), 1u);
    EXPECT_EQ(save.player_gear_data[0].id, 1);
    EXPECT_EQ(save.player_gear_data[0].level, 2);
    EXPECT_EQ(save.player_gear_data[0].value, 0.75f);
    EXPECT_EQ(engine::LogBuffer::Lines().size(), 2u);
}

}  // namespace
