// What the policies do on hand-made states with the automatic boss call and merge all.
#include <gtest/gtest.h>

#include "game/bot/casual_policy.h"
#include "game/bot/expert_policy.h"
#include "game/bot/idle_policy.h"
#include "game/bot/routine_play.h"
#include "game/bot/sessions_policy.h"

namespace {

// A quiet battle with four empty tabs of capacity 4, from which each test changes only the fields
// it is about. The names array needs an entry for every tab, as the loop runs to the size of
// state.tabs.
bot::BotState InBattle() {
    bot::BotState state;
    state.in_battle = true;
    state.current_tab = "Weapons";
    const char* names[] = {"Weapons", "Armor", "Shield", "Trinket"};
    for (size_t i = 0; i < state.tabs.size(); ++i) {
        state.tabs[i].name = names[i];
        state.tabs[i].capacity = 4;
    }
    return state;
}

TEST(BotIdlePolicy, SwitchesTheAutomaticCallOnThenTouchesNothing) {
    bot::IdlePolicy idle;
    bot::BotState state = InBattle();
    // One action holds all three presses in order: the dialog has to open before its switch can be
    // pressed, and it is closed again in the same look.
    const auto first = idle.Decide(state, {}, 0);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->inputs.size(), 3u);
    EXPECT_EQ(first->inputs[0].name, "InteractSetting");
    EXPECT_EQ(first->inputs[1].name, "InteractAutoBoss");
    EXPECT_EQ(first->inputs[2].name, "InteractCloseSetting");

    // The automatic call is still off in this state, so both answers compete and the consent
    // question must win.
    state.consent_asked = true;  // what covers the screen is answered first
    EXPECT_EQ(idle.Decide(state, {}, 0)->inputs[0].name, "UserAnswerNo");

    state = InBattle();
    state.auto_boss = true;
    state.boss_notice = true;
    // A boss notice and two items of level 1 that could merge are both left alone once the switch
    // is on.
    state.tabs[0].items = {{1, -2, -2}, {1, 2, -2}};
    EXPECT_FALSE(idle.Decide(state, {}, 0)) << "the game calls the boss; the idle player waits";
}

// The second argument of AnswerScreen tells whether the policy watches advertisements. Doubling
// needs both that and a ready advertisement; with either one missing the coins are simply
// collected.
TEST(BotAway, EveryPolicyCollectsAndOneThatWatchesAdvertisementsDoublesWhenOneIsReady) {
    bot::BotState state = InBattle();
    state.away_shown = true;
    state.away_coins = 520;
    state.prize_ad_ready = true;
    EXPECT_EQ(bot::AnswerScreen(state, false)->inputs[0].name, "InteractCollectAway");
    const auto watched = bot::AnswerScreen(state, true);
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->inputs[0].name, "InteractDoubleAway");
    EXPECT_EQ(watched->line, "bot: double the earnings while away, 520 coins");
    state.prize_ad_ready = false;
    EXPECT_EQ(bot::AnswerScreen(state, true)->inputs[0].name, "InteractCollectAway");

    // The idle player, his switch on, still takes what he earned while away.
    state.auto_boss = true;
    bot::IdlePolicy idle;
    EXPECT_EQ(idle.Decide(state, {}, 0)->inputs[0].name, "InteractCollectAway");
    // With the same state but no away screen he does nothing, so the press above came from that
    // screen alone.
    state.away_shown = false;
    EXPECT_FALSE(idle.Decide(state, {}, 0));
}

// A player cannot end an advertisement from outside it: he waits out its countdown and presses
// its close button, or presses it at once to skip it.
TEST(BotAdvertisement, IsWatchedThroughItsCountdownAndClosedOrClosedAtOnceToSkip) {
    bot::BotState state = InBattle();
    state.ad_showing = "reward_video";
    state.dialog = "Skills";  // under the advertisement, left alone while it shows
    const auto waiting = bot::AnswerScreen(state, true);
    ASSERT_TRUE(waiting);
    // An action without inputs differs from no action: it takes up the look, so the policy does
    // not go on to other things, such as closing the Skills dialog underneath.
    EXPECT_TRUE(waiting->inputs.empty()) << "the countdown runs: nothing to press yet";
    bot::ExpertPolicy expert;
    const auto expert_waits = expert.Decide(state, {}, 0);
    ASSERT_TRUE(expert_waits);
    EXPECT_TRUE(expert_waits->inputs.empty());

    state.ad_close_shown = true;
    const auto closed = bot::AnswerScreen(state, true);
    ASSERT_TRUE(closed);
    ASSERT_EQ(closed->inputs.size(), 1u);
    EXPECT_EQ(closed->inputs[0].name, "InteractCloseAd");
    EXPECT_EQ(closed->line, "bot: close the watched reward_video advertisement");

    // The close button is not shown yet, but a policy that does not watch presses it anyway
    // instead of waiting.
    state.ad_close_shown = false;
    const auto skipped = bot::AnswerScreen(state, false);
    ASSERT_TRUE(skipped);
    ASSERT_EQ(skipped->inputs.size(), 1u);
    EXPECT_EQ(skipped->inputs[0].name, "InteractCloseAd");
}

// The same policy object runs through all four looks, since it keeps the start of its session
// between them.
TEST(BotSessions, PutsTheGameAwayAfterTenMinutesOnceNothingIsOpen) {
    bot::SessionsPolicy sessions;
    bot::BotState state = InBattle();
    const auto playing = sessions.Decide(state, {}, 599);
    // No action, a wait or any other press is accepted here; only leaving is refused. The checks
    // before the index keep an empty action from being read.
    EXPECT_TRUE(!playing || playing->inputs.empty() ||
                playing->inputs[0].kind != bot::Input::Kind::Away);
    state.dialog = "Skills";
    // The ten minutes are up at 600, but the open dialog is closed first and the leaving slips to
    // the next look.
    EXPECT_EQ(sessions.Decide(state, {}, 600)->inputs[0].name, "InteractCloseSkills");
    state.dialog.clear();
    const auto away = sessions.Decide(state, {}, 601);
    ASSERT_TRUE(away);
    ASSERT_EQ(away->inputs.size(), 1u);
    EXPECT_EQ(away->inputs[0].kind, bot::Input::Kind::Away);
    // 28800 - 600 = 28200 seconds, so that a session and the absence after it fill eight hours
    // together.
    EXPECT_EQ(away->inputs[0].seconds, 8 * 60 * 60 - 10 * 60);
    // Counted from the leaving at 601, this look comes 599 seconds into the next session, one
    // short of its end.
    const auto next = sessions.Decide(state, {}, 1200);
    EXPECT_TRUE(!next || next->inputs.empty() || next->inputs[0].kind != bot::Input::Kind::Away)
        << "the next session lasts its ten minutes";
}

// The shop is read only while open: its video buttons one a look while an advertisement is
// ready, a wait while the next loads, then it is closed.
TEST(BotShopAds, TheFarmerOpensTheShopAndPressesEveryVideoButtonThenClosesIt) {
    // The flag makes the expert a farmer, who opens the shop without any gem price to pay and
    // presses the coin videos too.
    bot::ExpertPolicy farmer(true);
    bot::BotState state = InBattle();
    state.prize_ad_ready = true;
    EXPECT_EQ(farmer.Decide(state, {}, 1)->inputs[0].name, "InteractShop");
    state.dialog = "Shop";
    state.shop_gem_ads = {"InteractAdDiamondPack_0"};
    state.shop_coin_ads = {"InteractAdCoinPack_0"};
    EXPECT_EQ(farmer.Decide(state, {}, 2)->inputs[0].name, "InteractAdDiamondPack_0");
    state.prize_ad_ready = false;
    EXPECT_TRUE(farmer.Decide(state, {}, 3)->inputs.empty()) << "the next one loads";
    state.prize_ad_ready = true;
    // Both button lists stay as they were throughout the visit, so the policy has to remember that
    // the gem button was pressed in order to move on to the coin one, and then to close.
    EXPECT_EQ(farmer.Decide(state, {}, 4)->inputs[0].name, "InteractAdCoinPack_0");
    EXPECT_EQ(farmer.Decide(state, {}, 5)->inputs[0].name, "InteractCloseShop");
    state.dialog.clear();
    const auto later = farmer.Decide(state, {}, 6);
    EXPECT_TRUE(!later || later->inputs.empty() || later->inputs[0].name != "InteractShop")
        << "the next visit waits its minute";
}

TEST(BotShopAds, TheExpertWatchesForGemsOnlyWhenAGemPriceWouldRaiseTheHeroThenPaysIt) {
    bot::ExpertPolicy expert;
    bot::Memory memory;
    // Without these the expert would first open the dialogs to read their prices, and the shop
    // would not be the next press.
    memory.seen_skills = memory.seen_gears = true;  // the prices are known
    bot::BotState state = InBattle();
    state.prize_ad_ready = true;
    const auto without = expert.Decide(state, memory, 1);
    EXPECT_TRUE(!without || without->inputs.empty() || without->inputs[0].name != "InteractShop");
    // A single offer in gems is what turns the ready advertisement into a reason to visit; the
    // look before it, with no offers, stays away from the shop.
    state.offers = {{"DecreaseCraftCoolDown", true, 2, 0.2f, 0.3f, 5, "Gems", false}};
    EXPECT_EQ(expert.Decide(state, memory, 2)->inputs[0].name, "InteractShop");
    state.dialog = "Shop";
    state.shop_gem_ads = {"InteractAdDiamondPack_0"};
    state.shop_coin_ads = {"InteractAdCoinPack_0"};
    EXPECT_EQ(expert.Decide(state, memory, 3)->inputs[0].name, "InteractAdDiamondPack_0");
    EXPECT_EQ(expert.Decide(state, memory, 4)->inputs[0].name, "InteractCloseShop")
        << "the coin advertisements are the farmer's";
    state.dialog = "Gears";
    // Exactly the price, so having just enough must be sufficient. The offer holds level 2, and
    // the line names the level bought, 3.
    state.gems = 5;
    const auto buy = expert.Decide(state, memory, 5);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->line, "bot: buy DecreaseCraftCoolDown level 3 for 5 Gems");
}

TEST(BotMergeAll, TwoMergesOrMoreOnTheShownTabAreOneTap) {
    bot::BotState state = InBattle();
    // The merges chain: two of level 1 make a 2, which joins the 2 to make a 3, which joins the 3.
    // That is the 3 set by hand in merge_all.
    state.tabs[0].items = {{1, -3, -2}, {1, -1, -2}, {2, 1, -2}, {3, 3, -2}};
    state.tabs[0].count = 4;
    state.merge_all = 3;
    const auto all = bot::TendInventory(state, {});
    ASSERT_TRUE(all);
    ASSERT_EQ(all->inputs.size(), 1u);
    EXPECT_EQ(all->inputs[0].name, "InteractMergeAll");

    state.merge_all = 1;  // one merge: the drag, which also learns the top level
    const auto one = bot::TendInventory(state, {});
    ASSERT_TRUE(one);
    // Only the last input is checked, so presses before the drag would be allowed. The level
    // reported is that of the items dragged, 1, not of the result.
    EXPECT_EQ(one->inputs.back().kind, bot::Input::Kind::Drag);
    EXPECT_EQ(one->merge_level, 1);
}

}  // namespace
