// The bottom bar's buy dots: lit by a price the player can pay now, never by one in
// advertisements, and not by an upgrade at its last level.
#include <gtest/gtest.h>

#include "game/core/rules/currency.h"
#include "game/core/save/user_data.h"
#include "game/core/state/game_state.h"
#include "game/core/wallet/wallet.h"
#include "game/items/crafting/buy_dots.h"
#include "tests/game/game_state_fixture.h"

namespace {

using Id = Currency::CurrencyId;
constexpr int32_t kSkill = 2, kGear = 5;

UpgradeStep Step(Id currency, int32_t price) {
    return {0.1f, static_cast<int32_t>(currency), price};
}

struct Case {
    const char* name;
    int32_t coins, gems;
    int32_t skill_owned;  // of its two levels
    BuyDots expected;
};

class BuyDotsTest : public GameStateTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BuyDotsTest, LightWhereAPriceCanBePaidNow) {
    const Case& c = GetParam();
    GameData data;
    data.hero_skill_data.push_back({kSkill, 1, {Step(Id::Coins, 40), Step(Id::Ads, 0)}});
    data.gear_skill_data.push_back({kGear, 1, {Step(Id::Gems, 3)}});
    data.coin_packs.push_back({500, 5, ""});
    game_state.data = data;
    UserData::Instance.Coin = c.coins;
    UserData::Instance.Diamond = c.gems;
    if (c.skill_owned > 0) UserData::Instance.SetSkill(kSkill, c.skill_owned, 0.1f);
    EXPECT_EQ(FindBuyDots(), c.expected);
}

const Case kCases[] = {
    {"Nothing", 0, 0, 0, {}},
    {"CoinsForTheSkill", 40, 0, 0, {.skills = true}},
    {"OneCoinShort", 39, 2, 0, {}},
    {"GemsForTheGearNotThePack", 0, 3, 0, {.gears = true}},
    {"GemsForBoth", 0, 5, 0, {.shop = true, .gears = true}},
    // The skill's second level is paid by an advertisement: no dot however rich.
    {"NextPricedInAds", 1000, 0, 1, {}},
    {"LastLevelOwned", 1000, 0, 2, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, BuyDotsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStateTest, CanPayNowFreeAlwaysAdsNeverCoinsAndGemsByBalance) {
    const auto can_pay = [](int32_t currency, int32_t price, int32_t coins, int32_t gems) {
        UserData::Instance.Coin = coins;
        UserData::Instance.Diamond = gems;
        return Wallet::CanPayNow(static_cast<Id>(currency), price);
    };
    EXPECT_TRUE(can_pay(static_cast<int32_t>(Id::Free), 0, 0, 0));
    EXPECT_FALSE(can_pay(static_cast<int32_t>(Id::Ads), 0, 99, 99));
    EXPECT_TRUE(can_pay(static_cast<int32_t>(Id::Gems), 5, 0, 5));
    EXPECT_FALSE(can_pay(static_cast<int32_t>(Id::Gems), 5, 99, 4));
    EXPECT_FALSE(can_pay(static_cast<int32_t>(Id::Coins), -1, 99, 99));  // no such price
    EXPECT_FALSE(can_pay(42, 0, 99, 99));
}

}  // namespace
