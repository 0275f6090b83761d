// The merge rules on levels alone: what can still merge, and the pairs merge all makes.
#include "game/items/inventory/merge_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct AnyCase {
    const char* name;
    std::vector<int32_t> levels;
    int32_t worn;
    bool any;
};

// Worn 0 matches none of the levels listed, so in those rows a pair must come from the list
// itself. The row {1, 2, 3, 4} has no pair, yet with a worn 3 its own 3 can still merge. With the
// top at 6, two 6s do not count, nor does a 6 beside a worn 6.
TEST(MergeRulesTest, SomethingMergesWhenTwoAreEqualOrOneEqualsTheWornItemBelowTheTop) {
    constexpr int32_t kTop = 6;
    const AnyCase cases[] = {
        {"one_of_each_level", {1, 2, 3, 4}, 0, false},
        {"an_equal_pair", {1, 2, 2, 4}, 0, true},
        {"a_pair_at_the_top", {6, 6, 1}, 0, false},
        {"one_like_the_worn_item", {1, 2, 3, 4}, 3, true},
        {"the_worn_item_at_the_top", {6, 1}, 6, false},
        {"empty", {}, 1, false},
    };
    for (const AnyCase& c : cases)
        EXPECT_EQ(MergeRules::AnyMerge(c.levels, c.worn, kTop), c.any) << c.name;
}

TEST(MergeRulesTest, MergeAllTakesTheLowestLevelsFirstAndTheRisenItemsMergeOn) {
    const auto steps = MergeRules::PlanMergeAll({3, 1, 1, 2, 1, 5}, 6);
    std::vector<int32_t> now = {3, 1, 1, 2, 1, 5};
    int32_t last_level = 0;
    // The plan is replayed on a copy of the levels. A step's level is the one it makes, so both
    // places must hold one less beforehand. An emptied place reads 0 and cannot feed a step to
    // level 2 or above.
    for (const MergeRules::Step& step : steps) {
        EXPECT_GE(step.level, last_level) << "lowest levels first";
        last_level = step.level;
        ASSERT_EQ(now[step.kept], step.level - 1);
        ASSERT_EQ(now[step.gone], step.level - 1);
        now[step.kept] = step.level;
        now[step.gone] = 0;
    }
    // 1+1 makes a 2 where the first 1 lay, 2+2 a 3 there, 3+3 a 4 where the 3 lay; a 1 is left.
    EXPECT_EQ(now, (std::vector<int32_t>{4, 0, 0, 0, 1, 5}));
}

TEST(MergeRulesTest, MergeAllStopsAtTheTop) {
    // The two 5s make a 6, which leaves three 6s that may not merge, hence a single step.
    const auto steps = MergeRules::PlanMergeAll({5, 5, 6, 6}, 6);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].level, 6);
    EXPECT_TRUE(MergeRules::PlanMergeAll({1, 2, 3}, 6).empty());
}

}  // namespace
