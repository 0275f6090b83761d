// Operations on the player's progress. None of them writes the file.
#include "game/core/save/user_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/core/data/game_data.h"
#include "game/core/state/game_state.h"

// Keeps the edits and lookups on the player's progress, and the pass that brings a loaded save
// within the game's tables. Calls that name a tab pick one of four fields through SelectByTab and
// hand the result to small list helpers, which take null for a tab without a field. Skills and
// gear share one pair of helpers that search by id. Instance is a reference into game_state, so a
// Reset, which assigns into the same object, shows through it without rebinding. FitToData belongs
// after a load and needs the tables already loaded.
UserData& UserData::Instance = game_state.user_data;

namespace {

// Equal levels stand for separate items, so one call takes out a single entry: removing 3 from {3,
// 3, 5} leaves {3, 5}. A level that is not in the list changes nothing.
void RemoveFirst(std::vector<int32_t>* levels, int32_t level) {
    if (levels == nullptr) return;
    auto found = std::find(levels->begin(), levels->end(), level);
    // Erasing at end() is undefined, so a failed search has to be caught first.
    if (found != levels->end()) levels->erase(found);
}

// A null list drops the level silently. No limit on the tab's size is checked here.
void Append(std::vector<int32_t>* levels, int32_t level) {
    if (levels != nullptr) levels->push_back(level);
}

// Owned skills and owned gear are two lists of the same entries, read and written alike.
// An id never bought reads as level 0 and value 0.
PlayerSupportData OwnedEntry(const std::vector<PlayerSupportData>& entries, int32_t id) {
    for (const PlayerSupportData& entry : entries) {
        if (entry.id == id) return entry;
    }
    // Returned by value and not added to the list, so asking about an unowned id leaves the save
    // as it was.
    return PlayerSupportData{id, 0, 0.0f};
}

// Overwriting in place keeps one entry per id; a second entry would be hidden, since the lookup
// stops at the first match.
void SetOwnedEntry(std::vector<PlayerSupportData>& entries, int32_t id, int32_t level,
                   float value) {
    for (PlayerSupportData& entry : entries) {
        if (entry.id == id) {
            entry.level = level;
            entry.value = value;
            return;
        }
    }
    entries.push_back(PlayerSupportData{id, level, value});
}

// Each owned entry at a level its record has, with that level's value; level 0 is owned at
// no level and has no value. An id without a record is dropped.
template <class Record>
void FitOwnedEntries(std::vector<PlayerSupportData>& entries, const std::vector<Record>& records,
                     std::string_view kind) {
    // One pass both corrects and filters: the predicate returns true to drop an entry, or rewrites
    // it and returns false to keep it.
    std::erase_if(entries, [&](PlayerSupportData& entry) {
        const auto record = std::find_if(records.begin(), records.end(),
                                         [&](const Record& r) { return r.id == entry.id; });
        if (record == records.end()) {
            engine::Log(std::string(kind) + " " + std::to_string(entry.id) +
                        ": unknown id, dropped");
            return true;
        }
        // With 10 steps a saved level of 14 becomes 10 and -2 becomes 0. A record with no steps
        // leaves level 0 as the one choice.
        const int32_t level =
            std::clamp<int32_t>(entry.level, 0, static_cast<int32_t>(record->steps.size()));
        // Steps count from level 1, so level 0 must not reach StepOfLevel.
        const float value = level > 0 ? record->StepOfLevel(level).value : 0.0f;
        // The value is compared as well as the level, so a save made with other table values takes
        // the present ones. A NaN differs from any number and is replaced too.
        if (level != entry.level || value != entry.value) {
            engine::Log(std::string(kind) + " " + std::to_string(entry.id) + ": level " +
                        std::to_string(entry.level) + ", value " + std::to_string(entry.value) +
                        " read as level " + std::to_string(level) + ", value " +
                        std::to_string(value));
            entry.level = level;
            entry.value = value;
        }
        return false;
    });
}

// The slot's level as its table has it: below 1 the slot is empty, past the table it wears the
// last level. With no table there is nothing to read it against.
void FitWornLevel(int32_t& worn, size_t table_levels, TabInventoryId id) {
    if (table_levels == 0) return;
    // Capped before the cast, so a huge table size cannot turn negative as an int32_t.
    const auto last =
        static_cast<int32_t>(std::min<size_t>(table_levels, std::numeric_limits<int32_t>::max()));
    // With 20 levels in the table, 25 becomes 20, -3 becomes 0 and 7 stays.
    const int32_t level = worn < 1 ? 0 : std::min(worn, last);
    if (level == worn) return;
    engine::Log("save: worn " + std::string(TabName(id)) + " " + std::to_string(worn) +
                " read as " + std::to_string(level));
    worn = level;
}

}  // namespace

// Each check logs and writes only where the fitted value differs. Currencies, item and box lists
// and tutorials are left as loaded.
void UserData::FitToData(const GameData& data) {
    // A level of 0 becomes 1, and 2,000,000 becomes 1,000,000.
    const int32_t level = std::clamp(level_process, 1, kMaxLevelProcess);
    if (level != level_process) {
        engine::Log("save: level_process " + std::to_string(level_process) + " read as " +
                    std::to_string(level));
        level_process = level;
    }
    const bool known_hero =
        std::any_of(data.player_stats.begin(), data.player_stats.end(),
                    [&](const PlayerStats& stats) { return stats.id == last_id_char_played; });
    // With an empty hero table the saved id stays, as front() of an empty vector is undefined.
    if (!known_hero && !data.player_stats.empty()) {
        engine::Log("save: unknown hero " + std::to_string(last_id_char_played) +
                    ", playing hero " + std::to_string(data.player_stats.front().id));
        last_id_char_played = data.player_stats.front().id;
    }
    // The table's size serves as its last level, so each slot must be given its own table.
    FitWornLevel(weapon_equipment_char_level, data.weapons_data.size(), TabInventoryId::Weapons);
    FitWornLevel(armor_equipment_char_level, data.armor_data.size(), TabInventoryId::Armor);
    FitWornLevel(shield_equipment_char_level, data.shield_data.size(), TabInventoryId::Shield);
    FitWornLevel(trinket_equipment_char_level, data.trinket_data.size(), TabInventoryId::Trinket);
    // Not above 0 is none: a NaN fails the test too.
    if (!(rebirth_bonus >= 0) || !std::isfinite(rebirth_bonus)) {
        // Positive infinity passes the test against 0, which is why isfinite is asked as well.
        engine::Log("save: rebirth_bonus " + std::to_string(rebirth_bonus) + " read as 0");
        rebirth_bonus = 0;
    }
    FitOwnedEntries(player_skill_data, data.hero_skill_data, "save: skill");
    FitOwnedEntries(player_gear_data, data.gear_skill_data, "save: gear");
}

// Points at the field itself, so writing through it changes what the hero wears.
int32_t* UserData::GetEquippedCharLevel(TabInventoryId id) {
    return SelectByTab(id, &weapon_equipment_char_level, &armor_equipment_char_level,
                       &shield_equipment_char_level, &trinket_equipment_char_level);
}

int32_t UserData::GetEquippedLevel(TabInventoryId id) const {
    // The lookup only reads here; one switch serves both forms.
    const int32_t* level = const_cast<UserData&>(*this).GetEquippedCharLevel(id);
    // A tab that is not a slot reads the same as an empty slot.
    return level ? *level : 0;
}

std::vector<int32_t>* UserData::GetBoxArrayLevel(TabInventoryId id) {
    return SelectByTab(id, &weapons_box, &armor_box, &shield_box, &trinket_box);
}

std::vector<int32_t>* UserData::GetEquipmentArrayLevel(TabInventoryId id) {
    return SelectByTab(id, &weapons, &armor, &shield, &trinket);
}

void UserData::SetBox(int32_t level, TabInventoryId id) {
    Append(GetBoxArrayLevel(id), level);
}
void UserData::RemoveBox(int32_t level, TabInventoryId id) {
    RemoveFirst(GetBoxArrayLevel(id), level);
}
void UserData::SetEquipment(int32_t level, TabInventoryId id) {
    Append(GetEquipmentArrayLevel(id), level);
}
void UserData::RemoveEquipment(int32_t level, TabInventoryId id) {
    RemoveFirst(GetEquipmentArrayLevel(id), level);
}

// Rewrites the first match in place, keeping the item's position and the count: 2 to 3 in {2, 2,
// 4} gives {3, 2, 4}.
void UserData::UpdateEquipment(int32_t old_level, int32_t new_level, TabInventoryId id) {
    std::vector<int32_t>* levels = GetEquipmentArrayLevel(id);
    if (levels == nullptr) return;
    auto found = std::find(levels->begin(), levels->end(), old_level);
    if (found != levels->end()) *found = new_level;
}

// Takes a position in the list, not an ability id. The pointer can dangle once SetSkill appends an
// entry, because the vector may move its storage.
const PlayerSupportData* UserData::GetSkill(int32_t index) const {
    if (index < 0 || index >= GetSizeHeroSkill()) return nullptr;
    return &player_skill_data[static_cast<size_t>(index)];
}

float UserData::GetValueSkill(int32_t ability_id) const {
    return OwnedEntry(player_skill_data, ability_id).value;
}
int32_t UserData::GetLevelSkill(int32_t ability_id) const {
    return OwnedEntry(player_skill_data, ability_id).level;
}
// Level and value are stored as given, with no check that they belong together; FitToData later
// takes the value from the table.
void UserData::SetSkill(int32_t ability_id, int32_t level, float value) {
    SetOwnedEntry(player_skill_data, ability_id, level, value);
}

float UserData::GetValueGear(int32_t gear_id) const {
    return OwnedEntry(player_gear_data, gear_id).value;
}
int32_t UserData::GetLevelGear(int32_t gear_id) const {
    return OwnedEntry(player_gear_data, gear_id).level;
}
void UserData::SetGear(int32_t gear_id, int32_t level, float value) {
    SetOwnedEntry(player_gear_data, gear_id, level, value);
}

bool UserData::IsTutorialCompleted(int32_t id) const {
    for (const TutorialSupportData& entry : tutorial_data) {
        if (entry.id == id) return entry.state;
    }
    // A tutorial with no entry counts as not completed.
    return false;
}

void UserData::SaveTutorial(int32_t id, bool state) {
    for (TutorialSupportData& entry : tutorial_data) {
        if (entry.id == id) {
            entry.state = state;
            return;
        }
    }
    tutorial_data.push_back(TutorialSupportData{id, state});
}
