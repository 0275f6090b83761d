// The player's device settings and the run-time values shared while the game runs.
#include "game/core/state/contains.h"

#include "engine/storage/player_prefs.h"
#include "game/core/flow/version.h"
#include "game/core/state/game_state.h"

namespace {

// The store holds flags as integers; only 1 reads as on.
bool GetFlag(const std::string& key, int def) {
    // The default goes through the same comparison as a stored value, so callers pass 1 for on and
    // 0 for off.
    return engine::PlayerPrefs::GetInt(key, def) == 1;
}
void SetFlag(const std::string& key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

// These names are the keys in the player's store. Renaming one leaves the old setting unread, and
// the default comes back.
const std::string kIsSoundOn = "IsSoundOn";
const std::string kIsMusicOn = "IsMusicOn";
const std::string kSoundMount = "SoundMount";
const std::string kMusicMount = "MusicMount";
const std::string kIsAutoBossOn = "IsAutoBossOn";
const std::string kIsBatteryOn = "IsBatteryOn";
const std::string kIsNotificationOn = "IsNotificationOn";
const std::string kVersionUpdate = "VersionUpdate";

}  // namespace

// Each name below is bound to a field of game_state.contains. Assigning to it writes the state,
// and a Reset shows through it at once.
int32_t& Contains::Inventory_armor_quantity = game_state.contains.Inventory_armor_quantity;
int32_t& Contains::Inventory_weapon_quantity = game_state.contains.Inventory_weapon_quantity;
int32_t& Contains::Inventory_shield_quantity = game_state.contains.Inventory_shield_quantity;
int32_t& Contains::Inventory_trinket_quantity = game_state.contains.Inventory_trinket_quantity;
float& Contains::time_craft_reduced = game_state.contains.time_craft_reduced;
int32_t& Contains::Inventory_armor_quantity_added =
    game_state.contains.Inventory_armor_quantity_added;
int32_t& Contains::Inventory_weapon_quantity_added =
    game_state.contains.Inventory_weapon_quantity_added;
int32_t& Contains::Inventory_shield_quantity_added =
    game_state.contains.Inventory_shield_quantity_added;
int32_t& Contains::Inventory_trinket_quantity_added =
    game_state.contains.Inventory_trinket_quantity_added;
// The gold boost rests at 0 while the other three boost values rest at 1; isBoostOn depends on
// that difference.
float& Contains::value_boost_gold = game_state.contains.value_boost_gold;
float& Contains::value_boost_def = game_state.contains.value_boost_def;
float& Contains::value_boost_dmg = game_state.contains.value_boost_dmg;
float& Contains::value_boost_rate_drop_gold = game_state.contains.value_boost_rate_drop_gold;
bool& Contains::is_never_miss = game_state.contains.is_never_miss;
int32_t& Contains::time_to_push = game_state.contains.time_to_push;

bool Contains::IsSoundOn() {
    return GetFlag(kIsSoundOn, 1);
}
void Contains::SetIsSoundOn(bool value) {
    SetFlag(kIsSoundOn, value);
}
bool Contains::IsMusicOn() {
    return GetFlag(kIsMusicOn, 1);
}
void Contains::SetIsMusicOn(bool value) {
    SetFlag(kIsMusicOn, value);
}
// The value is stored and read back as it is, with no clamp to a range.
float Contains::SoundMount() {
    return engine::PlayerPrefs::GetFloat(kSoundMount, 1);
}
void Contains::SetSoundMount(float value) {
    engine::PlayerPrefs::SetFloat(kSoundMount, value);
}
float Contains::MusicMount() {
    return engine::PlayerPrefs::GetFloat(kMusicMount, 1);
}
void Contains::SetMusicMount(float value) {
    engine::PlayerPrefs::SetFloat(kMusicMount, value);
}
bool Contains::IsAutoBossOn() {
    return GetFlag(kIsAutoBossOn, 0);
}
void Contains::SetIsAutoBossOn(bool value) {
    SetFlag(kIsAutoBossOn, value);
}
bool Contains::IsBatteryOn() {
    return GetFlag(kIsBatteryOn, 0);
}
void Contains::SetIsBatteryOn(bool value) {
    SetFlag(kIsBatteryOn, value);
}
bool Contains::IsNotificationOn() {
    return GetFlag(kIsNotificationOn, 1);
}
void Contains::SetIsNotificationOn(bool value) {
    SetFlag(kIsNotificationOn, value);
}

// Without a stored version the running one is answered, so comparing the two on a first run finds
// no update.
std::string Contains::LastVersionUpdate() {
    return engine::PlayerPrefs::GetString(kVersionUpdate, std::string(Version::bundleVersion));
}

// Until this is called, LastVersionUpdate keeps following the running version.
void Contains::SetLastVersionUpdate(const std::string& value) {
    engine::PlayerPrefs::SetString(kVersionUpdate, value);
}

// Looks at the effect's value and at no timer, so a boost reads as on until its owner puts the
// neutral value back.
bool Contains::isBoostOn(int32_t id) {
    // Ids of the boost table: damage, defence, gold, gold drop chance, never miss.
    switch (id) {
        case 1:
            // A factor of 1 changes nothing: 1.5 reads as on, 1 as off.
            return value_boost_dmg > 1;
        case 2:
            return value_boost_def > 1;
        case 3:
            // Gold is neutral at 0, so 0.5 already reads as on here, where it would be off for the
            // other values.
            return value_boost_gold > 0;
        case 4:
            return value_boost_rate_drop_gold > 1;
        case 5:
            return is_never_miss;
        default:
            // An id outside the five is answered as off, not as an error.
            return false;
    }
}
