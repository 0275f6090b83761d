// The player's device settings (kept in the preferences store) and the run-time values that
// several systems share while the game runs (tab counts, gear bonuses, running boosts).
#pragma once

#include <cstdint>
#include <string>

struct Contains {
    // Settings: reading gives the default of an absent key without storing it.
    static bool IsSoundOn();
    static void SetIsSoundOn(bool value);
    static bool IsMusicOn();
    static void SetIsMusicOn(bool value);
    static float SoundMount();
    static void SetSoundMount(float value);
    static float MusicMount();
    static void SetMusicMount(float value);
    // Off by default: the boss waits for the player's tap.
    static bool IsAutoBossOn();
    static void SetIsAutoBossOn(bool value);
    static bool IsBatteryOn();
    static void SetIsBatteryOn(bool value);
    static bool IsNotificationOn();
    static void SetIsNotificationOn(bool value);
    static std::string LastVersionUpdate();
    static void SetLastVersionUpdate(const std::string& value);

    // Run-time values, never saved; they live in the game state (SharedValues).
    static int32_t& Inventory_armor_quantity;
    static int32_t& Inventory_weapon_quantity;
    static int32_t& Inventory_shield_quantity;
    static int32_t& Inventory_trinket_quantity;
    static float& time_craft_reduced;
    static int32_t& Inventory_armor_quantity_added;
    static int32_t& Inventory_weapon_quantity_added;
    static int32_t& Inventory_shield_quantity_added;
    static int32_t& Inventory_trinket_quantity_added;
    static float& value_boost_gold;
    static float& value_boost_def;
    static float& value_boost_dmg;
    static float& value_boost_rate_drop_gold;
    static bool& is_never_miss;
    static int32_t& time_to_push;
    static constexpr float ShakeScale = 0.2f;

    // True while the boost with that id acts, that is while its value is above the neutral one.
    static bool isBoostOn(int32_t id);
};
