// What the bot sees of the game: the members of the dump it plays by, read into plain values.
// Reading is kept apart from deciding, so the choices can be tried on a hand-made state.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/json/document.h"

namespace bot {

struct Node {
    int level = 0;  // the level being played, from the save
    float x = 0, y = 0;
};

struct Tab {
    std::string name;  // Weapons, Armor, Shield, Trinket
    std::vector<Node> items, boxes;
    int count = 0, capacity = 0;
    int equipped = 0;
    float slot_x = 0, slot_y = 0;
    bool Full() const { return count >= capacity; }
};

// A skill or gear row of the upgrade dialogs, or a boost row.
struct Offer {
    std::string name;
    bool gear = false;  // a gear row (Gears dialog), else a skill row (Skills dialog)
    int level = 0;      // the level being played, from the save
    float value = 0, next_value = 0;
    int price = 0;
    std::string currency;  // Free, Ads, Gems, Coins
    bool max = false;
};

struct Boost {
    std::string name;
    std::string state;  // available, active, cooling
    int price = 0;
    std::string currency;
};

struct BotState {
    bool in_battle = false;
    int level = 0;  // the level being played, from the save
    int kills = 0;  // of this level
    bool boss_notice = false;
    bool boss_fighting = false;
    std::string hero_state;  // IDLE, ATTACK, WALK, DIE; empty without a hero
    float hero_damage = 0, crit_rate = 0, crit_damage = 0;
    long long coins = 0, gems = 0;
    int craft_charges = 0;
    std::string dialog;           // the open dialog's name, empty for none
    std::string ad_showing;       // the advertisement on screen, empty for none
    bool ad_close_shown = false;  // its close button shows: the countdown is over
    bool rewarded_ad_ready = false;
    bool prize_ad_ready = false;  // the rewarded advertisement of the prizes (ads.loaded.rewarded)
    bool consent_asked = false;
    bool tutorial_bubble = false;
    std::string message;  // the short message on screen, empty for none
    std::string current_tab;
    int merge_all = 0;        // the merges the current tab's merge-all button would make
    bool auto_boss = false;   // the settings call the boss by themselves
    bool away_shown = false;  // the Welcome back panel offers the earnings while away
    int away_coins = 0;
    bool holding = false;
    float delete_x = 0, delete_y = 0;  // the trash an item is dragged to
    std::array<Tab, 4> tabs;
    std::vector<Offer> offers;
    std::vector<Boost> boosts;
    // While the shop is open: its buttons whose price reads "Watch…", of gem and of coin packs.
    std::vector<std::string> shop_gem_ads, shop_coin_ads;

    const Tab* FindTab(const std::string& name) const;
};

// From an object holding the dump members battle, hero, user_data, ui, inventory, craft,
// merge_all, dialog, skills, gears, boosts, ads, consent, tutorial, settings and away, and
// ad_close (the advertisement's close button shows); a missing or null member reads as absent.
BotState ReadBotState(const engine::json::Document& members);

// Those members from the running game, by the same describe functions the dump uses.
engine::json::Document DescribeForBot();

}  // namespace bot
