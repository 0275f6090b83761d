// The bot's shared choices on hand-made states.
#include "game/bot/bot_choices.h"
#include "game/bot/bot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using bot::Node;
using bot::Tab;

// Tests that need another name or a count that differs from the items overwrite those fields
// afterwards, since every tab made here is called "Weapons" and counts exactly the nodes it was
// given.
Tab MakeTab(std::vector<Node> items, int capacity, int equipped = 0) {
    Tab tab;
    tab.name = "Weapons";
    // Read before the move below, because a moved-from vector no longer has a size to rely on.
    tab.count = static_cast<int>(items.size());
    tab.items = std::move(items);
    tab.capacity = capacity;
    tab.equipped = equipped;
    return tab;
}

struct PairCase {
    const char* name;
    std::vector<Node> items;
    // The pair must lie below this level: two items of level 6 under a cap of 6 give nothing. The
    // cases with 99 leave the cap out of play.
    int cap;
    int level;  // of the pair found, 0 for none
};

class BotEqualPair : public testing::TestWithParam<PairCase> {};

TEST_P(BotEqualPair, FindsTheLowestPairAFingerCanReach) {
    const PairCase& c = GetParam();
    const Tab tab = MakeTab(c.items, 8);
    const auto pair = bot::FindEqualPair(tab, c.cap);
    if (c.level == 0) {
        EXPECT_FALSE(pair) << c.name;
        return;
    }
    // Stops the test here when there is no pair, since the lines below dereference it.
    ASSERT_TRUE(pair) << c.name;
    EXPECT_EQ(pair->from.level, c.level);
    EXPECT_EQ(pair->onto.level, c.level);
    // Each point touches its own node and no other: the press takes `from`, the release lands on
    // `onto`.
    for (const Node& node : tab.items) {
        // Strictly inside the square of half-width kNodeHalf around the node, so a point exactly
        // on the edge does not count as touching.
        const auto under = [&](const bot::Point& point) {
            return std::fabs(point.x - node.x) < bot::kNodeHalf &&
                   std::fabs(point.y - node.y) < bot::kNodeHalf;
        };
        // Nodes are told apart by position, because the two of a pair share a level. The
        // comparison demands true for the node's own point and false for every other node, so the
        // positions within one case must differ.
        EXPECT_EQ(under(pair->press), node.x == pair->from.x && node.y == pair->from.y) << c.name;
        EXPECT_EQ(under(pair->release), node.x == pair->onto.x && node.y == pair->onto.y) << c.name;
    }
}

// The last case has a lower pair that is passed over: the two of level 1 lie at (0, 0) and (3, 3),
// but four neighbours 0.4 away crowd the first, so the pair of level 2 is expected instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, BotEqualPair,
    testing::Values(
        PairCase{"no two alike", {{1, 0, 0}, {2, 2, 0}, {3, -2, 0}}, 99, 0},
        PairCase{"one pair", {{2, 0, 0}, {1, 2, 0}, {2, -2, -2}}, 99, 2},
        PairCase{"the lowest pair first", {{3, 0, 0}, {3, 2, 0}, {1, -2, 0}, {1, -2, -2}}, 99, 1},
        PairCase{"at the top level, none", {{6, 0, 0}, {6, 2, 0}}, 6, 0},
        PairCase{"below the top, the next", {{6, 0, 0}, {6, 2, 0}, {4, 0, -2}, {4, 2, -2}}, 6, 4},
        PairCase{"overlapping, pressed apart", {{1, 0, 0}, {1, 0.4f, 0.3f}}, 99, 1},
        PairCase{"one hidden under two others",
                 {{1, 0, 0}, {2, -0.4f, 0}, {2, 0.4f, 0}, {3, 0, 0.4f}, {3, 0, -0.4f}, {1, 3, 3}},
                 99,
                 2}));

// The best item stands in the middle of the list, so taking the first or the last node would fail.
// Only level 4 is above the worn 3.
TEST(BotBetterItem, ChoosesTheHighestAboveTheWornLevel) {
    const auto better = bot::FindBetterItem(MakeTab({{2, 0, 0}, {4, 2, 0}, {3, -2, 0}}, 4, 3));
    ASSERT_TRUE(better);
    EXPECT_EQ(better->first.level, 4);
}

// The comparison is strict: an item of level 3 does not replace a worn one of level 3.
TEST(BotBetterItem, NoneWhenTheWornOneIsAsGood) {
    EXPECT_FALSE(bot::FindBetterItem(MakeTab({{2, 0, 0}, {3, 2, 0}}, 4, 3)));
}

// Room is capacity less count: 4-4, 4-2, 4-1 and 1-1 leave 0, 2, 3 and 0, so the third tab wins.
// The fourth holds no items and is still full, which shows that the count decides and not the
// length of the list.
TEST(BotRoomiestTab, AFullTabIsSkipped) {
    bot::BotState state;
    state.tabs[0] = MakeTab({{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}}, 4);  // full
    state.tabs[1] = MakeTab({{1, 0, 0}, {2, 1, 0}}, 4);
    state.tabs[2] = MakeTab({{1, 0, 0}}, 4);
    state.tabs[3] = MakeTab({}, 1);
    state.tabs[3].count = 1;  // a box fills it
    state.tabs[1].name = "Armor";
    state.tabs[2].name = "Shield";
    const bot::Tab* roomiest = bot::TabWithMostRoom(state);
    ASSERT_NE(roomiest, nullptr);
    EXPECT_EQ(roomiest->name, "Shield");
    // Only the counts change and the short item lists stay, yet no tab has room any more, and the
    // answer is null.
    state.tabs[1].count = state.tabs[2].count = 4;
    EXPECT_EQ(bot::TabWithMostRoom(state), nullptr);
}

// The two lowest prices are there to be passed over: 20 is not asked in coins, and the row at 5
// has no level left. That leaves 30, 40 and 60 to choose from.
bot::BotState Shopper(long long coins) {
    bot::BotState state;
    state.coins = coins;
    state.crit_rate = 0.05f;
    state.crit_damage = 0.5f;
    state.offers = {
        {"IncreaseDamage", false, 0, 0, 0.05f, 40, "Coins", false},
        {"IncreaseCoinEarn", false, 0, 0, 0.05f, 60, "Coins", false},
        {"IncreaseSlotWeapon", true, 0, 0, 1, 30, "Coins", false},
        {"IncreaseCritRate", false, 0, 0, 0.01f, 20, "Ads", false},
        {"IncreaseDef", false, 3, 0.15f, 0.15f, 5, "Coins", true},  // no level left
    };
    return state;
}

TEST(BotPurchase, TheCheapestUsefulOneWithinTheCoins) {
    const auto offer = bot::CheapestUseful(Shopper(100));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->name, "IncreaseSlotWeapon");
    // With 20 coins the cheapest usable row, at 30, is out of reach. A result here would mean that
    // the row paid in Ads or the finished one had been taken.
    EXPECT_FALSE(bot::CheapestUseful(Shopper(20)));
}

// The damage and coin rows both step by 0.05, but one costs 40 and the other 60, so damage gains
// more per coin. The slot is cheaper than both and still loses until the Weapons tab is full at 4
// of 4.
TEST(BotPurchase, TheMostGainPerCoinAndAPlaceWhenTheTabIsFull) {
    bot::BotState state = Shopper(100);
    EXPECT_EQ(bot::BestValue(state)->name, "IncreaseDamage");
    state.tabs[0] = MakeTab({{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}}, 4);
    EXPECT_EQ(bot::BestValue(state)->name, "IncreaseSlotWeapon");
}

// The prices are read in the open dialog: buying opens it (closing another first), and the row
// is pressed at the next look, the dialog left open for the next purchase.
TEST(BotPurchase, BuyingOpensTheDialogToReadItThenPressesTheRow) {
    const bot::Offer offer{"IncreaseSlotArmor", true, 2, 2, 3, 90, "Coins", false};
    bot::BotState state;
    state.dialog = "Skills";
    // Captures the state by reference, so each call answers for the dialog set just before it. The
    // fallback to an empty name keeps a missing input from being indexed.
    const auto name = [&] {
        const bot::Action action = bot::BuyAction(state, offer);
        EXPECT_EQ(action.inputs.size(), 1u);
        return action.inputs.empty() ? "" : action.inputs[0].name;
    };
    EXPECT_EQ(name(), "InteractCloseSkills");
    state.dialog.clear();
    EXPECT_EQ(name(), "InteractGears");
    EXPECT_EQ(bot::BuyAction(state, offer).line, "bot: open Gears to read its prices");
    state.dialog = "Gears";
    EXPECT_EQ(name(), "InteractBuyGear_IncreaseSlotArmor");
    EXPECT_EQ(bot::BuyAction(state, offer).line, "bot: buy IncreaseSlotArmor level 3 for 90 Coins");
}

// One player serves all three looks because he carries what he has read from one to the next.
// Nothing here carries out his actions, so the test sets the dialog each would have opened.
TEST(BotPurchase, ThePlayerSeesOnlyThePricesOfADialogHeHasOpened) {
    auto player = bot::Bot::Make("expert", 1);
    bot::BotState state;
    state.in_battle = true;
    state.coins = 1000;
    // At 5000 against 1000 coins this row cannot be bought, so once it is read the only way on is
    // to close Skills and look at the gears.
    state.offers = {{"IncreaseDamage", false, 1, 1, 1.1f, 5000, "Coins", false},
                    {"IncreaseSlotArmor", true, 2, 2, 3, 90, "Coins", false}};
    EXPECT_EQ(player->Next(state, 0)->line, "bot: open Skills to read its prices");
    state.dialog = "Skills";
    EXPECT_EQ(player->Next(state, 1)->line, "bot: close Skills") << "the gears are not known yet";
    state.dialog = "Gears";
    const auto buy = player->Next(state, 2);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->line, "bot: buy IncreaseSlotArmor level 3 for 90 Coins");
}

// Two rows of one price in the two dialogs: the visit reads both, then buys the one the
// remembered order puts first, and does not go back and forth between the dialogs.
TEST(BotPurchase, ATieBetweenTheDialogsIsBoughtNotChasedFromOneToTheOther) {
    auto player = bot::Bot::Make("casual", 1);
    bot::BotState state;
    state.in_battle = true;
    state.coins = 100;
    state.offers = {{"IncreaseDamage", false, 1, 1, 1.1f, 40, "Coins", false},
                    {"IncreaseSlotArmor", true, 2, 2, 3, 40, "Coins", false}};
    std::vector<std::string> lines;
    // Each entry is the screen that the previous action leads to: opening Skills shows "Skills",
    // closing it shows "". The coins stay at 100, enough for either row at 40.
    for (const char* dialog : {"", "Skills", "", "Gears", "", "Skills"}) {
        state.dialog = dialog;
        const auto action = player->Next(state, 180.0 + 5.0 * static_cast<double>(lines.size()));
        // A look without an action is recorded as an empty line, so it shows up in the comparison
        // below instead of dereferencing nothing.
        lines.push_back(action ? action->line : "");
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"bot: open Skills to read its prices", "bot: close Skills",
                                        "bot: open Gears to read its prices", "bot: close Gears",
                                        "bot: open Skills to read its prices",
                                        "bot: buy IncreaseDamage level 2 for 40 Coins"}));
}

TEST(BotChoices, AnItemOfTheWornLevelMergesIntoItAndAFullTabWithNothingToMergeLosesItsLowest) {
    bot::Tab tab;
    tab.capacity = 3;
    tab.count = 3;
    tab.equipped = 3;
    // No two items are alike here, but the one of level 3 equals the worn level, and that alone
    // counts as something to merge.
    tab.items = {{2, -2, 0}, {3, 0, 0}, {1, 2, 0}};
    const auto partner = bot::FindWornPartner(tab, 10);
    ASSERT_TRUE(partner);
    EXPECT_EQ(partner->first.level, 3);
    EXPECT_FALSE(bot::FindWornPartner(tab, 3)) << "the worn item is at the top the game allows";
    EXPECT_FALSE(bot::FindSurplus(tab, 10)) << "something still merges";

    // With 4 in place of 3 nothing matches another item or the worn one, so the lowest below the
    // worn level, 1, may go.
    tab.items = {{2, -2, 0}, {4, 0, 0}, {1, 2, 0}};
    const auto surplus = bot::FindSurplus(tab, 10);
    ASSERT_TRUE(surplus);
    EXPECT_EQ(surplus->first.level, 1);
    tab.count = 2;
    EXPECT_FALSE(bot::FindSurplus(tab, 10)) << "a tab with room keeps its items";
    tab.count = 3;
    // The tab is full and nothing merges, but even its lowest item, 4, is better than the worn 3
    // and must be kept.
    tab.items = {{4, -2, 0}, {5, 0, 0}, {6, 2, 0}};
    EXPECT_FALSE(bot::FindSurplus(tab, 10)) << "nothing below the worn level";
}

}  // namespace
