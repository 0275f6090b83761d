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
    static bool IsBatteryOn();
    static void SetIsBatteryOn(bool value);
    static bool IsNotificationOn();
    static void SetIsNotificationOn(bool value);
    static std::string LastVersionUpdate();
    static void SetLastVersionUpdate(const std::string& value);

    // Run-time values, never saved; their owners re-establish them as the battle is set up.
    static inline int32_t Inventory_armor_quantity = 0;
    static inline int32_t Inventory_weapon_quantity = 0;
    static inline int32_t Inventory_shield_quantity = 0;
    static inline int32_t Inventory_trinket_quantity = 0;
    static inline float time_craft_reduced = 0;
    static inline int32_t Inventory_armor_quantity_added = 0;
    static inline int32_t Inventory_weapon_quantity_added = 0;
    static inline int32_t Inventory_shield_quantity_added = 0;
    static inline int32_t Inventory_trinket_quantity_added = 0;
    // Boost effects at their neutral values while no boost runs.
    static inline float value_boost_gold = 0;
    static inline float value_boost_def = 1;
    static inline float value_boost_dmg = 1;
    static inline float value_boost_rate_drop_gold = 1;
    static inline bool is_never_miss = false;
    static inline int32_t time_to_push = 36000;
    static constexpr float ShakeScale = 0.2f;

    static void ResetRunTimeValues();

    // True while the boost with that id acts, that is while its value is above the neutral one.
    static bool isBoostOn(int32_t id);
};
