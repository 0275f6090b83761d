// The game's configuration: tuning values shared by every system, with built-in defaults.
// Read once at start-up; the item level caps are then replaced by the sizes of the item tables.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/data/content_problem.h"

struct GameConfig {
    int32_t max_weapons_level = 30;
    int32_t max_armor_level = 30;
    int32_t max_shield_level = 16;
    int32_t max_trinket_level = 6;
    int32_t maximum_item_craft = 5;
    float max_time_craft = 6.0f;
    int32_t max_weapons_in_inventory = 4;
    int32_t max_shield_in_inventory = 4;
    int32_t max_trinket_in_inventory = 4;
    int32_t max_armor_in_inventory = 4;
    int32_t default_item_craft_level = 1;
    int32_t max_enemy_each_lvl = 10;
    int32_t min_gold_drop = 1;
    int32_t max_gold_drop = 3;
    float rate_drop_gold = 0.25f;
    float rate_def_to_effect_dmg = 0.7f;
    // Earnings while away: the share of the hero's coin rate credited, the most seconds
    // credited, and the shortest absence that earns.
    float away_share = 0.5f;
    int32_t away_cap_seconds = 28800;
    int32_t away_min_seconds = 300;
    // The shop's rewarded advertisements: what each pays, and how many the shop shows in an
    // hour, all its video buttons together.
    int32_t ad_prize_coins = 5000;
    int32_t ad_prize_gems = 5;
    int32_t shop_ads_per_hour = 3;
    // A beaten boss pays this many normal drops of its level.
    int32_t boss_drops = 5;
    // With no craft charge ready, a box costs this many coins per level of the hero; 0 sells none.
    int32_t box_coin_price_per_level = 25;
    // The rebirth: offered from this level on; each one adds this share per level reached to
    // the coins and damage bonus for good.
    int32_t rebirth_level = 100;
    float rebirth_bonus_per_level = 0.005f;

    template <class V>
    void Fields(V& v) {
        v("max_weapons_level", max_weapons_level);
        v("max_armor_level", max_armor_level);
        v("max_shield_level", max_shield_level);
        v("max_trinket_level", max_trinket_level);
        v("maximum_item_craft", maximum_item_craft);
        v("max_time_craft", max_time_craft);
        v("max_weapons_in_inventory", max_weapons_in_inventory);
        v("max_shield_in_inventory", max_shield_in_inventory);
        v("max_trinket_in_inventory", max_trinket_in_inventory);
        v("max_armor_in_inventory", max_armor_in_inventory);
        v("default_item_craft_level", default_item_craft_level);
        v("max_enemy_each_lvl", max_enemy_each_lvl);
        v("min_gold_drop", min_gold_drop);
        v("max_gold_drop", max_gold_drop);
        v("rate_drop_gold", rate_drop_gold);
        v("rate_def_to_effect_dmg", rate_def_to_effect_dmg);
        v("away_share", away_share);
        v("away_cap_seconds", away_cap_seconds);
        v("away_min_seconds", away_min_seconds);
        v("ad_prize_coins", ad_prize_coins);
        v("ad_prize_gems", ad_prize_gems);
        v("shop_ads_per_hour", shop_ads_per_hour);
        v("boss_drops", boss_drops);
        v("box_coin_price_per_level", box_coin_price_per_level);
        v("rebirth_level", rebirth_level);
        v("rebirth_bonus_per_level", rebirth_bonus_per_level);
    }

    // A value the game cannot play with: a prize, limit or price below 0, a boss paying no drop, a
    // rebirth offered before level 2 (it would give back what it takes), a bonus below 0 or
    // none at all (NaN fails the tests).
    ContentProblem Problem() const;

    // The configuration every system reads (in the game state); set at start-up.
    static GameConfig& Instance;

    // The configuration in the text at `path`; the defaults when it is missing or unreadable.
    static GameConfig Read(const std::string& path);
};
