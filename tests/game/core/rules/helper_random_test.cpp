// Chance rolls with a fixed seed: ranges include both ends, probabilities hold over many draws.
#include "game/core/rules/helper_random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/random.h"

namespace {

constexpr int kDraws = 20000;

class HelperRandom : public ::testing::Test {
  protected:
    // Seeding again before each test makes its draws the same in every run, whichever tests ran
    // before it.
    void SetUp() override { engine::Random::InitState(1234); }
};

TEST_F(HelperRandom, FromValueToValueIncludesBothEnds) {
    std::set<int32_t> seen;
    for (int i = 0; i < kDraws; ++i) {
        const int32_t v = Helper::RandomFromValueToValue(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    // With each draw held to 1..3 above, three distinct values prove that both ends were drawn.
    EXPECT_EQ(seen.size(), 3u);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Helper::RandomFromValueToValue(3, 3), 3);
    const int32_t max = std::numeric_limits<int32_t>::max();
    // An inclusive range written as max + 1 would overflow here, so the top value is tried on its
    // own.
    EXPECT_EQ(Helper::RandomFromValueToValue(max, max), max);
}

TEST_F(HelperRandom, TwoValueGivesEachAboutHalfTheTime) {
    int first = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int32_t v = Helper::RandomTwoValue(7, 9);
        ASSERT_TRUE(v == 7 || v == 9);
        first += v == 7;
    }
    // 20000 draws should give about 10000 sevens; 1000 either way is allowed.
    EXPECT_NEAR(first, kDraws / 2, kDraws / 20);
    // The same call with floats must also return one of its two arguments, not a value between
    // them.
    const float f = Helper::RandomTwoValue(0.5f, 1.5f);
    EXPECT_TRUE(f == 0.5f || f == 1.5f);
}

TEST_F(HelperRandom, MatchProbabilityFollowsTheBound) {
    int quarter = 0, never = 0, always = 0;
    for (int i = 0; i < kDraws; ++i) {
        quarter += Helper::IsMatchRandom(0.25f);
        never += Helper::IsMatchRandom(0.0f);
        always += Helper::IsMatchRandom(1.0f);
    }
    // About 5000 hits are expected, give or take 500.
    EXPECT_NEAR(quarter, kDraws / 4, kDraws / 40);
    EXPECT_EQ(never, 0);
    EXPECT_GE(always, kDraws - 5);  // only a roll of exactly 1 fails
}

TEST_F(HelperRandom, BetweenBoundsIsStrict) {
    // Both bounds are exclusive, so an interval with equal or swapped bounds holds no roll at all.
    int middle = 0, empty = 0, reversed = 0;
    for (int i = 0; i < kDraws; ++i) {
        middle += Helper::IsMatchRandom(0.25f, 0.75f);
        empty += Helper::IsMatchRandom(0.5f, 0.5f);
        reversed += Helper::IsMatchRandom(1.0f, 0.0f);
    }
    EXPECT_NEAR(middle, kDraws / 2, kDraws / 20);
    EXPECT_EQ(empty, 0);
    EXPECT_EQ(reversed, 0);
}

}  // namespace
