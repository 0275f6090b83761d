// Every shared value by its own name.

#include "game/core/state/contains_describe.h"

#include "game/core/state/contains.h"

// Builds a JSON document of the run-time shared values, pairing each name with what its Contains
// reference holds at the moment of the call. The references lead into the game state, so the
// result shows the running game, or the starting values right after a reset. The stored device
// settings are left out.
engine::json::Document DescribeContains() {
    // The list is written by hand: a new shared value needs its own pair here to show up.
    return {
        {"Inventory_armor_quantity", Contains::Inventory_armor_quantity},
        {"Inventory_weapon_quantity", Contains::Inventory_weapon_quantity},
        {"Inventory_shield_quantity", Contains::Inventory_shield_quantity},
        {"Inventory_trinket_quantity", Contains::Inventory_trinket_quantity},
        {"time_craft_reduced", Contains::time_craft_reduced},
        {"Inventory_armor_quantity_added", Contains::Inventory_armor_quantity_added},
        {"Inventory_weapon_quantity_added", Contains::Inventory_weapon_quantity_added},
        {"Inventory_shield_quantity_added", Contains::Inventory_shield_quantity_added},
        {"Inventory_trinket_quantity_added", Contains::Inventory_trinket_quantity_added},
        {"value_boost_gold", Contains::value_boost_gold},
        {"value_boost_def", Contains::value_boost_def},
        {"value_boost_dmg", Contains::value_boost_dmg},
        {"value_boost_rate_drop_gold", Contains::value_boost_rate_drop_gold},
        {"is_never_miss", Contains::is_never_miss},
        {"time_to_push", Contains::time_to_push},
    };
}
