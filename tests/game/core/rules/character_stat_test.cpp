// A statistic's final value from its base and ordered modifiers, and when the cache holds.
#include "game/core/rules/character_stat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Mod = StatModifier;
using T = StatModType;

// Gives the order explicitly, for cases that need a modifier outside its kind's default place: 0
// for Mul, 100 for Add, 200 for PercentAdd, 300 for PercentMult.
StatModifier Ordered(float value, StatModType type, int32_t order) {
    return StatModifier(value, type, StatType::Unknown, order, 0, nullptr);
}

// Modifiers apply by rising order. PercentAdds next to each other are summed first: (10 + 5) x (1
// + 0.1 + 0.2) = 19.5. With an Add between them they multiply separately: 100 x 1.1 = 110, + 10 =
// 120, x 1.1 = 132. The two rounding cases use 0.03125 and 0.09375 because binary floats hold them
// exactly, which makes them true halves.
TEST(CharacterStat, FinalValueFollowsOrderAndKind) {
    const struct {
        const char* name;
        float base;
        std::vector<StatModifier> mods;
        float want;
    } cases[] = {
        {"base only, rounded to 4 decimals", 7.123456f, {}, 7.1235f},
        {"a half at the 5th decimal goes to the even digit", 0.03125f, {}, 0.0312f},
        {"and upwards when that is even", 0.09375f, {}, 0.0938f},
        {"neighbouring percent adds sum",
         10,
         {Mod(5, T::Add), Mod(0.1f, T::PercentAdd), Mod(0.2f, T::PercentAdd)},
         19.5f},
        {"order beats insertion", 10, {Mod(0.1f, T::PercentMult), Mod(5, T::Add)}, 16.5f},
        {"percent of nothing", 0, {Mod(0.5f, T::PercentMult)}, 0},
        {"percent of the added amount", 0, {Mod(0.5f, T::PercentMult), Mod(2, T::Add)}, 3},
        {"mul applies before add", 3, {Mod(1, T::Add), Mod(2, T::Mul)}, 7},
        {"mul 0 wipes what came before", 10, {Mod(5, T::Add), Ordered(0, T::Mul, 150)}, 0},
        {"and later ones still apply",
         10,
         {Mod(5, T::Add), Ordered(0, T::Mul, 150), Ordered(2, T::Add, 160)},
         2},
        {"separated percent adds are two factors",
         100,
         {Ordered(0.1f, T::PercentAdd, 200), Ordered(10, T::Add, 210),
          Ordered(0.1f, T::PercentAdd, 220)},
         132},
        {"percent adds then percent mults",
         10,
         {Mod(1, T::PercentMult), Mod(0.5f, T::PercentAdd), Mod(0.5f, T::PercentAdd)},
         40},
        {"an unknown kind does nothing", 4, {Mod(9, static_cast<StatModType>(42))}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterStat stat(c.base);
        // Added in the order listed, which in several cases is not the order of application; the
        // statistic has to sort them itself.
        for (const auto& mod : c.mods) stat.AddModifier(mod);
        // Compared with a float's tolerance, since most of the wanted decimals have no exact
        // binary form.
        EXPECT_FLOAT_EQ(stat.Value(), c.want);
    }
}

TEST(CharacterStat, ConstructorsFillTheUnnamedFields) {
    // Only the address of this variable matters: it serves as a modifier's source.
    const int owner = 0;
    const Mod plain(1, T::PercentMult);
    EXPECT_EQ(plain, Mod(1, T::PercentMult, StatType::Unknown, 300, 0, nullptr));
    EXPECT_EQ(Mod(1, T::Add, &owner), Mod(1, T::Add, StatType::Unknown, 100, 0, &owner));
    // A bare integer as third argument fills the fifth field, not the order, which keeps the
    // default of its kind.
    EXPECT_EQ(Mod(1, T::Add, 7), Mod(1, T::Add, StatType::Unknown, 100, 7, nullptr));
    EXPECT_EQ(Mod(1, T::PercentAdd, StatType::IncreaseDef),
              Mod(1, T::PercentAdd, StatType::IncreaseDef, 200, 0, nullptr));
    EXPECT_EQ(Mod(1, T::Mul, StatType::IncreaseDef, 4),
              Mod(1, T::Mul, StatType::IncreaseDef, 0, 4, nullptr));
    // Holds the same value as `owner` on purpose, so only the address can make the two modifiers
    // differ.
    const int other = 0;
    EXPECT_NE(Mod(1, T::Add, &owner), Mod(1, T::Add, &other));  // sources compare by identity
}

TEST(CharacterStat, ListChangesInvalidateTheCache) {
    CharacterStat stat(10);
    // Reading the value here fills the cache; the 15 further down then shows that adding a
    // modifier made it stale.
    EXPECT_EQ(stat.Value(), 10);
    const Mod bonus(5, T::Add);
    stat.AddModifier(bonus);
    EXPECT_EQ(stat.Value(), 15);
    EXPECT_TRUE(stat.RemoveModifier(bonus));
    EXPECT_EQ(stat.Value(), 10);

    // Lowered by hand, so that a removal which finds nothing can be seen to leave it down.
    stat.IsModify = false;
    EXPECT_FALSE(stat.RemoveModifier(bonus));
    EXPECT_FALSE(stat.IsModify);  // nothing changed, nothing marked

    // This modifier would double the value to 20. Clear drops it and keeps the base of 10.
    stat.AddModifier(Mod(1, T::PercentMult));
    stat.Clear();
    EXPECT_EQ(stat.BaseValue, 10);
    EXPECT_EQ(stat.Value(), 10);
    // UpdateBaseValue adds to the base instead of replacing it: 10 + 3 = 13.
    stat.UpdateBaseValue(3);
    EXPECT_EQ(stat.Value(), 13);
}

TEST(CharacterStat, SmallBaseChangesKeepTheCachedValue) {
    CharacterStat stat(10);
    EXPECT_EQ(stat.Value(), 10);
    // Writing the base directly marks nothing. A difference of 0.005 is too small for Value to
    // compute again, while the 0.02 further down is enough.
    stat.BaseValue = 10.005f;
    EXPECT_EQ(stat.Value(), 10);
    EXPECT_FLOAT_EQ(stat.CalculateFinalValue(), 10.005f);  // computing leaves the cache alone
    EXPECT_EQ(stat.Value(), 10);
    stat.BaseValue = 10.02f;
    EXPECT_FLOAT_EQ(stat.Value(), 10.02f);
    EXPECT_EQ(stat.ToString(), "10.02");
}

TEST(CharacterStat, RemovingBySourceTakesEveryMatchAndKeepsTheRestInOrder) {
    // Two sources with equal contents, told apart by address.
    const int sword = 0, shield = 0;
    CharacterStat stat(0);
    stat.AddModifier(Mod(1, T::Add, &sword));
    stat.AddModifier(Mod(2, T::Add, StatType::IncreaseDamage, 100, 4, &shield));
    stat.AddModifier(Mod(0.5f, T::PercentMult, &sword));
    stat.AddModifier(Mod(1, T::Add, &shield));
    stat.AddModifier(Mod(3, T::Add, StatType::IncreaseDamage));
    // The Adds come first, although one was inserted after the percentage: 1 + 2 + 1 + 3 = 7, then
    // x 1.5 = 10.5.
    EXPECT_FLOAT_EQ(stat.Value(), 10.5f);

    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(&sword));
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource(&sword));
    // Both of the sword's modifiers are gone, the percentage included: 2 + 1 + 3 = 6.
    EXPECT_EQ(stat.Value(), 6);
    ASSERT_EQ(stat.StatModifiers().size(), 3u);
    EXPECT_EQ(stat.StatModifiers()[1],
              Mod(1, T::Add, &shield));  // the equal value of another source stays

    // An integer matches the fifth field, which only the modifier of 2 has set to 4: 6 - 2 = 4.
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(4));
    EXPECT_EQ(stat.Value(), 4);
    // The modifier of 2 had this type as well but is already gone, so only the 3 goes now: 4 - 3 =
    // 1.
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(StatType::IncreaseDamage));
    EXPECT_EQ(stat.Value(), 1);
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource(StatType::IncreaseCritRate));
}

}  // namespace
