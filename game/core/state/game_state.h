// Everything a game changes while it runs, held in one place so that a new game (and every
// test) starts from the same values with one Reset. The game keeps reading them by their own
// names (`Contains::value_boost_gold`, `Player::MIN_DAMAGE`, `UserData::Instance`, ...): those
// are references into this state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/data/game_config.h"
#include "game/core/data/game_data.h"
#include "game/core/rules/character_stat.h"
#include "game/core/save/user_data.h"

// The values several systems share while the battle runs (`Contains::`); never saved, their
// owners re-establish them as the battle is set up.
struct SharedValues {
    int32_t Inventory_armor_quantity = 0;
    int32_t Inventory_weapon_quantity = 0;
    int32_t Inventory_shield_quantity = 0;
    int32_t Inventory_trinket_quantity = 0;
    float time_craft_reduced = 0;
    int32_t Inventory_armor_quantity_added = 0;
    int32_t Inventory_weapon_quantity_added = 0;
    int32_t Inventory_shield_quantity_added = 0;
    int32_t Inventory_trinket_quantity_added = 0;
    // Boost effects at their neutral values while no boost runs.
    float value_boost_gold = 0;
    float value_boost_def = 1;
    float value_boost_dmg = 1;
    float value_boost_rate_drop_gold = 1;
    bool is_never_miss = false;
    int32_t time_to_push = 36000;
};

// The hero's statistics (`Player::`): every hero shares them, and they outlive any one hero.
struct HeroStats {
    CharacterStat MIN_DAMAGE;
    CharacterStat MAX_DAMAGE;
    CharacterStat PHYSIC_DEFENSE;
    CharacterStat BLOCK_CHANGE;
    CharacterStat CRITICAL_CHANGE;
    CharacterStat CRITICAL_DAMAGE;
    CharacterStat HP;
    CharacterStat SPD;
    CharacterStat LEECH_LIFE;
    CharacterStat EARN_COIN;
    float CURRENT_HP = 0;
};

struct GameState {
    UserData user_data;              // UserData::Instance: the progress, filled by SaveGame::Load
    std::string save_path;           // SaveGame::file_path
    bool save_held = false;          // SaveGame: the save could not be read, so none is written
    bool is_new_game = true;         // SaveGame: the start found no progress to go on from
    std::string save_folder_fault;   // SaveGame: why the data folder takes no save, so none is
                                     // written; empty when it takes one
    std::string untold_message;      // PlayerMessage: said when the next display wakes
    uint64_t saved_fingerprint = 0;  // SaveGame: the progress as last read or written
    uint32_t saves_written = 0;      // SaveGame: saves written this run
    GameConfig config;               // GameConfig::Instance
    std::optional<GameData> data;    // AppManager::Data(): the loaded tables
    std::string content_folder;      // where the init scene's manager reads the tables from
    SharedValues contains;           // Contains::
    HeroStats hero;                  // Player::
    bool is_dialog_enabled = false;  // Dialog::IsEnabled
    bool is_loaded_bg = false;       // BgManager::IsLoadedBG
    bool is_tutorial_off = false;    // --no-tutorial: never written to the save
    // SaveClock: the read save's time, the run's away seconds (`run --away`), and whether the
    // start's absence was offered.
    struct ClockState {
        int64_t loaded_save_time = 0;
        int64_t away_for_run = 0;
        bool start_absence_taken = false;
    } clock;

    // Every value back to a new game's, as the start of a game finds them.
    void Reset();
};

// The one game state; the names above refer into it.
extern GameState game_state;
