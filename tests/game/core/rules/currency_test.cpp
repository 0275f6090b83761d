// The currencies' words for a price that cannot be paid, and gains that cannot wrap a balance.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "game/core/rules/currency.h"

namespace {

using Id = Currency::CurrencyId;

}  // namespace

struct RefusalText {
    const char* name;
    Id id;
    const char* text;
};

class RefusalTextTest : public ::testing::TestWithParam<RefusalText> {};

TEST_P(RefusalTextTest, EachCurrencyHasItsWords) {
    EXPECT_EQ(Currency::TextNotPayable(GetParam().id), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Currencies, RefusalTextTest,
    ::testing::Values(RefusalText{"Ads", Id::Ads,
                                  "Ad is not ready at the moment! Please try again later!"},
                      RefusalText{"Gems", Id::Gems, "Not enough coin!"},
                      RefusalText{"Coins", Id::Coins, "Not enough coin!"},
                      RefusalText{"Free", Id::Free, "Unknown"},
                      RefusalText{"NoSuchCurrency", static_cast<Id>(-1), "Unknown"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct GainCase {
    const char* name;
    int32_t balance;
    int32_t amount;
    int32_t want;
    size_t log_lines;
};

class CurrencyGainTest : public ::testing::TestWithParam<GainCase> {
  protected:
    void SetUp() override {
        engine::LogBuffer::SetEcho(false);
        engine::LogBuffer::Clear();
    }
    void TearDown() override { engine::LogBuffer::Clear(); }
};

TEST_P(CurrencyGainTest, AGainStopsAtTheLargestBalanceAndSaysSoOnce) {
    const GainCase& c = GetParam();
    int32_t balance = c.balance;
    Currency::Add(balance, c.amount);
    EXPECT_EQ(balance, c.want);
    EXPECT_EQ(engine::LogBuffer::Lines().size(), c.log_lines);
}

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyGainTest,
    ::testing::Values(GainCase{"plain", 10, 5, 15, 0}, GainCase{"just_fits", kTop - 5, 5, kTop, 1},
                      GainCase{"gold_drop_past_the_top", 2147483640, 10, kTop, 1},
                      GainCase{"largest_gain", kTop - 1, kTop, kTop, 1},
                      GainCase{"already_at_the_top", kTop, 1, kTop, 0},
                      GainCase{"negative_takes_nothing", 10, -5, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
