// The player's whole progress: currencies, items and boxes per tab, equipment, level, bought
// skills and gear, finished tutorials, the kills toward the boss, and when it was saved. One
// shared instance; its fields are the save file's keys, and their list (Fields) is all the save's
// reader and writer know of it (save_reader.h).
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "game/core/data/tab_inventory_id.h"

// A bought skill or gear: its id, owned level and the value of that level.
struct PlayerSupportData {
    int32_t id = 0;
    int32_t level = 0;
    float value = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("level", level);
        v("value", value);
    }
};

struct TutorialSupportData {
    int32_t id = 0;
    bool state = false;  // completed

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("state", state);
    }
};

struct GameData;

// A field's range, given after it in the list: the save reads a number outside it as its
// nearest end. A field without one takes its type's range.
struct SaveRange {
    int64_t min;
    int64_t max;
};
inline constexpr SaveRange kBalanceRange{0, std::numeric_limits<int32_t>::max()};
inline constexpr SaveRange kCountRange{0, std::numeric_limits<int32_t>::max()};
// Seconds since 1970 up to the last second of the year 9999: far past any clock, and room left
// for the time away to be added without overflow.
inline constexpr SaveRange kSaveTimeRange{0, 253'402'300'799};

struct UserData {
    // The highest level a save is read with; far beyond any level play reaches, low enough
    // that an enemy's growth cannot overflow.
    static constexpr int32_t kMaxLevelProcess = 1'000'000;

    int32_t Coin = 0;
    int32_t Diamond = 0;
    int32_t last_id_char_played = 1;
    std::vector<int32_t> weapons;  // one level per item lying in the tab
    std::vector<int32_t> armor;
    std::vector<int32_t> trinket;
    std::vector<int32_t> shield;
    std::vector<int32_t> weapons_box;  // one level per unopened box in the tab
    std::vector<int32_t> armor_box;
    std::vector<int32_t> trinket_box;
    std::vector<int32_t> shield_box;
    int32_t armor_equipment_char_level = 0;  // 0: nothing equipped
    int32_t weapon_equipment_char_level = 0;
    int32_t shield_equipment_char_level = 0;
    int32_t trinket_equipment_char_level = 0;
    int32_t level_process = 1;
    std::vector<PlayerSupportData> player_skill_data;
    std::vector<PlayerSupportData> player_gear_data;
    std::vector<TutorialSupportData> tutorial_data;
    int32_t number_enemy_killed = 0;  // kills toward the level's boss; 0 in a save without it
    int64_t last_save_time = 0;       // SaveClock seconds at the save; 0: a save without it
    int32_t rebirth_count = 0;        // rebirths taken; 0 in a save without it
    float rebirth_bonus = 0;          // the share added to coins earned and damage dealt, for good
    // The shop's videos: when the hour they count in began (SaveClock seconds), and how many
    // were watched in it; 0 in a save without them, a full hour's allowance.
    int64_t shop_ads_hour_start = 0;
    int32_t shop_ads_in_hour = 0;

    template <class V>
    void Fields(V& v) {
        v("Coin", Coin, kBalanceRange);
        v("Diamond", Diamond, kBalanceRange);
        v("last_id_char_played", last_id_char_played);
        v("weapons", weapons);
        v("armor", armor);
        v("trinket", trinket);
        v("shield", shield);
        v("weapons_box", weapons_box);
        v("armor_box", armor_box);
        v("trinket_box", trinket_box);
        v("shield_box", shield_box);
        v("armor_equipment_char_level", armor_equipment_char_level);
        v("weapon_equipment_char_level", weapon_equipment_char_level);
        v("shield_equipment_char_level", shield_equipment_char_level);
        v("trinket_equipment_char_level", trinket_equipment_char_level);
        v("level_process", level_process);
        v("player_skill_data", player_skill_data);
        v("player_gear_data", player_gear_data);
        v("tutorial_data", tutorial_data);
        v("number_enemy_killed", number_enemy_killed, kCountRange);
        v("last_save_time", last_save_time, kSaveTimeRange);
        v("rebirth_count", rebirth_count, kCountRange);
        v("rebirth_bonus", rebirth_bonus);
        v("shop_ads_hour_start", shop_ads_hour_start, kSaveTimeRange);
        v("shop_ads_in_hour", shop_ads_in_hour, kCountRange);
    }

    // The progress every system reads and changes (in the game state); filled by SaveGame::Load.
    static UserData& Instance;

    // Reads a loaded save as the data says, so a hand-edited or damaged one cannot freeze the
    // battle: a level outside 1 ... kMaxLevelProcess takes the nearest end, a hero the data does
    // not know is the first hero record, a worn level below 1 is an empty slot and one past its
    // item table the table's last level, and each skill and gear has its level clamped to its
    // table and the value of that level (entries the data does not know are dropped), and a
    // rebirth bonus that is no number or below 0 is none. Each change is logged.
    void FitToData(const GameData& data);

    // The tab's box or item levels; none for a tab that is not one of the four kinds.
    std::vector<int32_t>* GetBoxArrayLevel(TabInventoryId id);
    std::vector<int32_t>* GetEquipmentArrayLevel(TabInventoryId id);
    void SetBox(int32_t level, TabInventoryId id);
    void RemoveBox(int32_t level, TabInventoryId id);
    void SetEquipment(int32_t level, TabInventoryId id);
    void RemoveEquipment(int32_t level, TabInventoryId id);
    void UpdateEquipment(int32_t old_level, int32_t new_level, TabInventoryId id);
    // The level the hero wears in a slot (0: nothing); null for a tab that is not a slot.
    int32_t* GetEquippedCharLevel(TabInventoryId id);
    int32_t GetEquippedLevel(TabInventoryId id) const;

    int32_t GetSizeHeroSkill() const { return static_cast<int32_t>(player_skill_data.size()); }
    const PlayerSupportData* GetSkill(int32_t index) const;
    // Owned skills and gear by id, read alike: a level and value of 0 for one never bought;
    // setting overwrites the entry or appends the first one.
    float GetValueSkill(int32_t ability_id) const;
    int32_t GetLevelSkill(int32_t ability_id) const;
    void SetSkill(int32_t ability_id, int32_t level, float value);

    float GetValueGear(int32_t gear_id) const;
    int32_t GetLevelGear(int32_t gear_id) const;
    void SetGear(int32_t gear_id, int32_t level, float value);

    bool IsTutorialCompleted(int32_t id) const;
    void SaveTutorial(int32_t id, bool state);
};
