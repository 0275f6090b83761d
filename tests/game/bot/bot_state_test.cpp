// The bot reads the dump's members as the dump writes them.
#include "game/bot/bot_state.h"

#include <gtest/gtest.h>

namespace {

// The tests feed small JSON dumps through engine::json::Document::parse into bot::ReadBotState and
// check the BotState that comes back. This first dump fills in a game in the middle of a battle,
// with a value for each field the first test reads. The shop test and the test outside a battle
// bring their own shorter dumps, so neither depends on this one. No state passes between tests,
// but a value changed here must be changed in the expectations too.
const char* kMembers = R"({
  "battle": {"level": 3, "number_enemy_killed": 7, "max_enemy_each_lvl": 10, "boss_notice": true,
             "enemy": {"boss": false, "hp": 5}},
  "hero": {"state": "ATTACK", "stats": {"MIN_DAMAGE": 6.0, "MAX_DAMAGE": 10.0, "LEECH_LIFE": 0.0}},
  "user_data": {"Coin": 120, "Diamond": 3, "level_process": 3},
  "ui": {"message": "Max Level!!!"},
  "inventory": {"tab": "Armor",
    "tabs": {"Weapons": {"items": [{"level": 2, "x": 1.0, "y": -2.0}], "boxes": [], "count": 1, "capacity": 4},
             "Armor": {"items": [], "boxes": [{"level": 1, "x": -1.5, "y": -3.0}], "count": 1, "capacity": 5}},
    "equipped": {"Weapons": 3, "Armor": 0},
    "slots": {"Weapons": {"x": -2.55, "y": 1.55}},
    "holding": null},
  "craft": {"charges": 2},
  "dialog": "Gears",
  "skills": {"IncreaseDamage": {"level": 1, "value": 0.05, "next_value": 0.1, "price": 50,
                                "currency": "Coins", "max": false}},
  "gears": {"IncreaseSlotWeapon": {"level": 0, "value": 0.0, "next_value": 1.0, "price": 30,
                                   "currency": "Coins", "max": false}},
  "boosts": {"IncreaseDef": {"state": "cooling", "price": 30, "currency": "Coins"}},
  "ads": {"showing": "interstitial", "loaded": {"reward_video": true}},
  "consent": {"panel_shown": false},
  "tutorial": {"message": null},
  "merge_all": {"tab": "Armor", "merges": 2},
  "settings": {"auto_boss": true}
})";

TEST(BotState, ReadsEveryMemberItPlaysBy) {
    const bot::BotState state = bot::ReadBotState(engine::json::Document::parse(kMembers));
    EXPECT_TRUE(state.in_battle);
    EXPECT_EQ(state.level, 3);
    EXPECT_EQ(state.kills, 7);
    EXPECT_TRUE(state.boss_notice);
    EXPECT_FALSE(state.boss_fighting);
    EXPECT_EQ(state.hero_state, "ATTACK");
    // The dump gives a range, and the bot keeps its middle: (6.0 + 10.0) / 2 = 8.
    EXPECT_FLOAT_EQ(state.hero_damage, 8.0f);
    EXPECT_EQ(state.coins, 120);
    EXPECT_EQ(state.gems, 3);
    EXPECT_EQ(state.message, "Max Level!!!");
    EXPECT_EQ(state.craft_charges, 2);
    EXPECT_EQ(state.dialog, "Gears");
    EXPECT_EQ(state.ad_showing, "interstitial");
    // Readiness comes from ads.loaded, apart from ads.showing, so a rewarded video can be ready
    // while an interstitial is on screen.
    EXPECT_TRUE(state.rewarded_ad_ready);
    // The tutorial object is present but its message is null, and that counts as no bubble.
    EXPECT_FALSE(state.tutorial_bubble);
    EXPECT_EQ(state.current_tab, "Armor");
    EXPECT_EQ(state.merge_all, 2);
    EXPECT_TRUE(state.auto_boss);
    // Weapons sits at index 0 although the open tab is Armor, so the position does not follow
    // current_tab.
    const bot::Tab& weapons = state.tabs[0];
    EXPECT_EQ(weapons.name, "Weapons");
    // This has to stop the test on failure, because the next lines index items[0].
    ASSERT_EQ(weapons.items.size(), 1u);
    EXPECT_EQ(weapons.items[0].level, 2);
    EXPECT_FLOAT_EQ(weapons.items[0].x, 1.0f);
    EXPECT_EQ(weapons.equipped, 3);
    EXPECT_FLOAT_EQ(weapons.slot_x, -2.55f);
    // Armor has no entry under "slots" in the dump, yet its boxes and capacity must still be read.
    const bot::Tab* armor = state.FindTab("Armor");
    ASSERT_NE(armor, nullptr);
    EXPECT_EQ(armor->boxes.size(), 1u);
    EXPECT_EQ(armor->capacity, 5);
    // Skills come before gears in the one list, and the gear flag tells them apart.
    ASSERT_EQ(state.offers.size(), 2u);
    EXPECT_FALSE(state.offers[0].gear);
    EXPECT_EQ(state.offers[0].name, "IncreaseDamage");
    EXPECT_EQ(state.offers[0].price, 50);
    EXPECT_TRUE(state.offers[1].gear);
    ASSERT_EQ(state.boosts.size(), 1u);
    EXPECT_EQ(state.boosts[0].state, "cooling");
}

// The shop's buttons as they read: a video button shows the videos left this hour; one with
// none left, or one paid in gems, is no video to take.
TEST(BotState, TheOpenShopsVideoButtonsAreThoseWithVideosLeft) {
    // The label must match as a whole: "3 left" passes, while "12 lefty" fails despite its number.
    // The gem pack carries its video label under "buy" and the coin packs under "ad", so both
    // places have to be looked at.
    const bot::BotState state = bot::ReadBotState(engine::json::Document::parse(R"({
      "dialog": "Shop",
      "shop": {"packs": [
        {"kind": "coins", "buy": {"button": "InteractBuyCoinPack_0", "price": "5"},
                          "ad": {"button": "InteractAdCoinPack_0", "price": "3 left"}},
        {"kind": "coins", "ad": {"button": "InteractAdCoinPack_1", "price": "0 left"}},
        {"kind": "coins", "ad": {"button": "InteractAdCoinPack_2", "price": "12 lefty"}},
        {"kind": "gems", "buy": {"button": "InteractAdDiamondPack_0", "price": "1 left"}}]}
    })"));
    EXPECT_EQ(state.shop_coin_ads, std::vector<std::string>{"InteractAdCoinPack_0"});
    EXPECT_EQ(state.shop_gem_ads, std::vector<std::string>{"InteractAdDiamondPack_0"});
}

// Battle, inventory and dialog are null here, while skills, gears and the rest are absent
// altogether. Both forms must read as empty.
TEST(BotState, OutsideTheBattleNothingIsThere) {
    const bot::BotState state = bot::ReadBotState(
        engine::json::Document::parse(R"({"battle": null, "inventory": null, "dialog": null})"));
    EXPECT_FALSE(state.in_battle);
    EXPECT_TRUE(state.dialog.empty());
    for (const bot::Tab& tab : state.tabs) EXPECT_TRUE(tab.items.empty());
    EXPECT_TRUE(state.offers.empty());
}

}  // namespace
