// The uniform source: its ranges, its ends and its repeatability.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/random.h"

namespace engine {
namespace {

// Seeded draws are checked against the exact set or interval they may fall in, and whole sequences
// are compared to show what does and does not advance the generator. The generator state is
// shared, so InitState has to come before any draw whose result must repeat. Values made from bits
// or from a key are checked apart from that stream.
TEST(RandomTest, IntegerRangeExcludesItsTopAndReachesItsBottom) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives its first argument back.
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    EXPECT_EQ(Random::ValueFromBits(0), 0.0f);
    EXPECT_EQ(Random::ValueFromBits(UINT32_MAX), 1.0f);
    Random::InitState(3);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Range(2.0f, 4.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 4.0f);
    }
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    auto draw = [](uint32_t seed) {
        Random::InitState(seed);
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) values.push_back(Random::value());
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(RandomTest, AValueFromAKeyDependsOnTheKeyAloneAndLeavesTheStream) {
    auto draw = [](bool keyed) {
        Random::InitState(9);
        std::vector<float> values;
        for (uint64_t i = 0; i < 50; ++i) {
            if (keyed) {
                // Keyed values are drawn between two stream values, so the comparison below would
                // fail if a key moved the stream on.
                EXPECT_EQ(Random::ValueFromKey(i), Random::ValueFromKey(i));
            }
            values.push_back(Random::value());
        }
        return values;
    };
    EXPECT_EQ(draw(true), draw(false));
    std::set<float> seen;
    for (uint64_t key = 0; key < 1000; ++key) {
        const float v = Random::ValueFromKey(key);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        seen.insert(v);
    }
    // At least 991 of the 1000 keys must differ, which leaves room for a few chance collisions
    // among floats.
    EXPECT_GT(seen.size(), 990u) << "neighbouring keys give unrelated values";
}

}  // namespace
}  // namespace engine
