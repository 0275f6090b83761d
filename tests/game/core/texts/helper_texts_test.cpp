// Texts of abilities, gear and boosts, and the countdown clock.
#include "game/core/texts/helper_texts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/data/equipment_data.h"
#include "game/core/data/game_config.h"
#include "tests/game/game_state_fixture.h"

namespace {

// Compares the player-facing texts that Helper builds from an id and a value, colour tags and line
// breaks included. Ability values are shares shown as percent, boost values are shown as factors,
// and gear values are worked into limits read from GameConfig, so the gear test sets those limits
// first. Ids without a text give an empty string. The clock tests cover rounding, long times and
// input that is no time at all.
class HelperTexts : public GameStateTest {};

TEST_F(HelperTexts, AbilityDescriptionsShowTheFractionAsPercent) {
    // The share is multiplied by 100 and written without trailing zeros: 0.1 gives 10 and 0.125
    // gives 12.5.
    EXPECT_EQ(Helper::GetTextDescriptionAbility(2, 0.1f),
              "+<color=#FFF800>10</color>% Enhanced Damage");
    EXPECT_EQ(Helper::GetTextDescriptionAbility(6, 0.125f),
              "<color=#FFF800>12.5</color>% Extra Gold from Monsters");
    EXPECT_EQ(Helper::GetTextNextValueAbility(7, 0.3f), "Next: <color=#FFF800>30</color>%");
}

TEST_F(HelperTexts, AbilityListJoinsDescriptionsLineByLine) {
    // The order of the list is kept, with a line break between entries and none after the last.
    const std::vector<Ability> abilities{{1, 0.05f}, {3, 0.2f}};
    EXPECT_EQ(Helper::GetTextDescriptionAbility(&abilities),
              "<color=#FFF800>5</color>% Life Stolen per Hit\n"
              "+<color=#FFF800>20</color>% Enhanced Defense");
    const std::vector<Ability> none;
    EXPECT_EQ(Helper::GetTextDescriptionAbility(&none), "");
    // The list is passed by pointer, and a null one reads like an empty list.
    EXPECT_EQ(Helper::GetTextDescriptionAbility(nullptr), "");
}

TEST_F(HelperTexts, IdsPickTheirOwnTexts) {
    // Gold and attack speed swap places between names and the order of the ability ids.
    EXPECT_EQ(Helper::GetNameAbility(6), "Hunter of Treasure");
    EXPECT_EQ(Helper::GetNameAbility(7), "The Faster");
    EXPECT_EQ(Helper::GetNameGear(3), "More slot for Shield Inventory");
    // Gear 5 belongs to the weapon tab, which is why its next value further down is worked out
    // from the weapon limit.
    EXPECT_EQ(Helper::GetNameGear(5), "More slot for Weapon Inventory");
    EXPECT_EQ(Helper::GetTextNameBoost(1), "Berserker");
    EXPECT_EQ(Helper::GetTextNameBoost(3), "The Hunter");
}

TEST_F(HelperTexts, GearTextsShowTheResultingCooldownOrTabSize) {
    // The numbers behind the texts below: gear 1 with 0.5 leaves 6 * (1 - 0.5) = 3 seconds, and
    // with 0.25 leaves 4.5. Gear 2 with 2 gives 4 + 2 = 6 armor slots, gear 5 with 1 gives 3 + 1 =
    // 4 weapon slots.
    GameConfig::Instance.max_time_craft = 6;
    GameConfig::Instance.max_armor_in_inventory = 4;
    GameConfig::Instance.max_weapons_in_inventory = 3;
    EXPECT_EQ(Helper::GetDescriptionGear(1, 0.5f),
              "Reduce Craft Cooldown to <color=#FFF800>3</color> Second");
    EXPECT_EQ(Helper::GetDescriptionGear(2, 2),
              "Increased 1 slot to Armor Inventory.\nTotal: <color=#FFF800>6</color>")
        << "the total on a line of its own, never wrapped away from its label";
    EXPECT_EQ(Helper::GetTextNextValueGear(1, 0.25f), "Next: <color=#FFF800>4.5</color>s");
    EXPECT_EQ(Helper::GetTextNextValueGear(5, 1), "Next: <color=#FFF800>4</color>");
}

TEST_F(HelperTexts, BoostDescriptionsShowFactorAndTime) {
    EXPECT_EQ(Helper::GetTextDescriptionBoost(1, 2, 30),
              "Get <color=#FFF800>x2</color> Damage In <color=#FFF800>30s</color>");
    EXPECT_EQ(Helper::GetTextDescriptionBoost(4, 1.5f, 60),
              "Get <color=#FFF800>x1.5</color> Change Drop Gold In <color=#FFF800>60s</color>");
    // The gold boost's value is added to the gold share a monster pays on top of its own gold.
    EXPECT_EQ(Helper::GetTextDescriptionBoost(3, 1, 120),
              "Earn <color=#FFF800>x2</color> Gold In <color=#FFF800>120s</color>");
    // This boost is on or off, so its text shows the time and leaves out the value 2.
    EXPECT_EQ(Helper::GetTextDescriptionBoost(5, 2, 30),
              "The Attack Never Miss In <color=#FFF800>30s</color>");
}

TEST_F(HelperTexts, UnknownIdsGiveTheEmptyText) {
    // 8 is one past ability 7, the highest used above. Gear and boosts are used up to 5, so their
    // list below takes 6 instead.
    for (const int32_t id : {0, -1, 8, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Helper::GetNameAbility(id), "");
        EXPECT_EQ(Helper::GetTextDescriptionAbility(id, 1), "");
        EXPECT_EQ(Helper::GetTextNextValueAbility(id, 1), "");
    }
    for (const int32_t id : {0, 6, -3}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Helper::GetNameGear(id), "");
        EXPECT_EQ(Helper::GetDescriptionGear(id, 1), "");
        EXPECT_EQ(Helper::GetTextNextValueGear(id, 1), "");
        EXPECT_EQ(Helper::GetTextNameBoost(id), "");
        EXPECT_EQ(Helper::GetTextDescriptionBoost(id, 1, 1), "");
    }
}

TEST_F(HelperTexts, ConvertToTimeWritesAClock) {
    // Seconds are rounded before they are split into fields, so 3599.5 becomes 3600 and reads
    // 01:00:00, not 00:59:60. Halves go to the even second: 9.5 and 10.5 both give 10. Hours are
    // padded to two digits but not capped, so 360000 seconds read as 100 hours. Negative times and
    // NaN read as zero.
    const struct {
        double time;
        const char* want;
    } cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},      {3725, "01:02:05"}, {36000, "10:00:00"},
        {86399, "23:59:59"}, {360000, "100:00:00"}, {9.5, "00:00:10"},  {10.5, "00:00:10"},
        {59.6, "00:01:00"},  {3599.5, "01:00:00"},  {-5, "00:00:00"},   {std::nan(""), "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(Helper::ConvertToTime(c.time), c.want);
    }
}

TEST_F(HelperTexts, TextsBuiltInTheSharedBufferAreIndependentCopies) {
    // Both texts are made before either is compared, so a second call that reached into the first
    // text would show.
    const std::string first = Helper::ConvertToTime(5);
    const std::string second = Helper::ConvertToTime(3725);
    EXPECT_EQ(first, "00:00:05");
    EXPECT_EQ(second, "01:02:05");
}

TEST_F(HelperTexts, DecorateFramesTheText) {
    EXPECT_EQ(Helper::Decorate("BackGround"), "<< BackGround >>");
}

}  // namespace
