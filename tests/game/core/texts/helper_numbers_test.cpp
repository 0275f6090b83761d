// Rounding, cutting and the unit-scaled number pairs.
#include "game/core/texts/helper_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/rules/rounding.h"

namespace {

// Pins the number rules: halves round to the even neighbour, cutting to an integer stops at the
// type's limits, and large amounts travel as a value with a unit, where a unit step is worth a
// factor of 1000. Rounding, cutting and FixValue run through tables of inputs and results. The
// addition test instead applies its calls to one pair in turn, so a later expectation there builds
// on the earlier ones.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value, want;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0},     {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.7, -3}, {1e300, 1e300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfEven(c.value), c.want);
    }
}

TEST(Rounding, CutGoesTowardsZeroAndSticksAtTheEnds) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    const int32_t min = std::numeric_limits<int32_t>::min();
    // Casting an out-of-range double to int32_t is undefined in C++, so 1e10 must be caught and
    // become max. NaN has no nearer end and becomes 0.
    const struct {
        double value;
        int32_t want;
    } cases[] = {{2.7, 2},          {-2.7, -2},
                 {0.999, 0},        {6.5, 6},
                 {1e10, max},       {-1e10, min},
                 {std::nan(""), 0}, {-std::numeric_limits<double>::infinity(), min}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CutToInt(c.value), c.want);
    }
}

TEST(HelperNumbers, MathRoundKeepsTheAskedDecimals) {
    // 0.125 and 0.375 are exact in binary, so they are true halves at two decimals: 12.5 goes to
    // 12 and 37.5 to 38.
    const struct {
        float value;
        int32_t prefix;
        float want;
    } cases[] = {
        {2.5f, 0, 2},           {3.5f, 0, 4},
        {-2.5f, 0, -2},         {0.125f, 2, 0.12f},
        {0.375f, 2, 0.38f},     {7.123456f, 4, 7.1235f},
        {0.03125f, 4, 0.0312f}, {0.09375f, 4, 0.0938f},
        {2.7f, -1, 3},  // fewer than none is none
        {1e30f, 4, 1e30f},      {1.23456789f, 99, 1.23456789f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.prefix);
        EXPECT_EQ(Helper::MathRound(c.value, c.prefix), c.want);
    }
    // Kept out of the table because NaN never compares equal, not even to itself.
    EXPECT_TRUE(std::isnan(Helper::MathRound(std::nanf(""), 2)));
}

// An amount of v times 1000 to the power u, so {1500, 1} is 1500000.
struct Pair {
    double v;
    int32_t u;
};

TEST(HelperNumbers, FixValueKeepsThePairInRange) {
    // 2e12 is divided by 1000 three times and ends as 2000 in unit 3. 999 in unit 1 is below 1000
    // and drops to 999000 in unit 0, whereas 500 stays because there is no lower unit.
    const struct {
        Pair in, want;
    } cases[] = {
        {{1500000, 0}, {1500, 1}}, {{0.5, 2}, {500000, 0}}, {{500, 0}, {500, 0}},
        {{2e12, 0}, {2000, 3}},    {{999, 1}, {999000, 0}},
    };
    for (const auto& c : cases) {
        Pair p = c.in;
        Helper::FixValue(p.v, p.u);
        EXPECT_DOUBLE_EQ(p.v, c.want.v);
        EXPECT_EQ(p.u, c.want.u);
    }
    // Infinity stays infinite however often it is divided, so a loop waiting for it to shrink
    // would not end.
    Pair endless{std::numeric_limits<double>::infinity(), 0};
    Helper::FixValue(endless.v, endless.u);  // must return
    EXPECT_EQ(endless.u, 0);
}

TEST(HelperNumbers, AddAndMinusWorkAcrossUnits) {
    Pair p{2000, 1};
    Helper::AddValue(p.v, p.u, 3, 1);
    EXPECT_DOUBLE_EQ(p.v, 2003);
    // 2003 in unit 1 is 2.003 in unit 2, which gives 5002.003.
    Helper::AddValue(p.v, p.u, 5000, 2);  // the larger unit wins
    EXPECT_DOUBLE_EQ(p.v, 5002.003);
    EXPECT_EQ(p.u, 2);
    Helper::AddValue(p.v, p.u, 1000, 1);  // a smaller unit adds its share
    EXPECT_DOUBLE_EQ(p.v, 5003.003);

    Pair m{5000, 2};
    // 2000 in unit 1 is 2 in unit 2, so 4998 remains.
    Helper::MinusValue(m.v, m.u, 2000, 1);
    EXPECT_DOUBLE_EQ(m.v, 4998);
    EXPECT_EQ(m.u, 2);
    Pair far{5000, 8};
    Helper::MinusValue(far.v, far.u, 1, 1);  // too small to matter
    EXPECT_DOUBLE_EQ(far.v, 5000);
    Pair bigger{5000, 1};
    Helper::MinusValue(bigger.v, bigger.u, 1, 2);
    EXPECT_EQ(bigger.v, 0);
    EXPECT_EQ(bigger.u, 0);
    Pair negative{5000, 2};
    Helper::MinusValue(negative.v, negative.u, -1, 2);
    EXPECT_EQ(negative.v, 0);
    EXPECT_EQ(negative.u, 0);
}

TEST(HelperNumbers, SmallerThanComparesUnitFirst) {
    // 999999 thousand is still less than 1000 million, so for pairs kept in range the unit can
    // decide before the value.
    EXPECT_TRUE(Helper::IsValueSmallerThanInput(999999, 1, 1000, 2));
    EXPECT_TRUE(Helper::IsValueSmallerThanInput(1000, 2, 1001, 2));
    EXPECT_FALSE(Helper::IsValueSmallerThanInput(1001, 2, 1001, 2));
    EXPECT_FALSE(Helper::IsValueSmallerThanInput(1000, 3, 999999, 2));
}

TEST(HelperNumbers, UpgradeGrowsLinearlyWithTimes) {
    float value = 100;
    // 100 * (1 + 0.1 * 3) = 130; the steps add up and do not compound.
    Helper::GetValueTimesUpgrade(value, 0.1f, 3);
    EXPECT_FLOAT_EQ(value, 130);
    Pair p{800000, 0};
    // 800000 * 1.5 = 1200000, which the pair form then brings into range as 1200 in unit 1.
    Helper::GetValueTimesUpgrade(p.v, p.u, 0.5f, 1);
    EXPECT_DOUBLE_EQ(p.v, 1200);
    EXPECT_EQ(p.u, 1);
}

}  // namespace
