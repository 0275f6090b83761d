// Lookups into the content tables.
#include "game/core/data/game_data.h"

#include <algorithm>

#include "engine/core/random.h"

namespace {

// Searches by the record's own `lvl`, so order and gaps in the table do not matter, and the first
// of any duplicates wins. The pointer leads into the table and lasts only until the table changes.
template <class Record>
const Record* FindLevel(const std::vector<Record>& table, int32_t level) {
    for (const Record& record : table) {
        if (record.lvl == level) return &record;
    }
    return nullptr;
}

// Goes by position, not by an id in the record; both -1 and the table's size give null.
template <class Record>
const Record* AtIndex(const std::vector<Record>& table, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(index)];
}

// Lives as long as the program, so the getters below can return a reference even when their table
// is empty.
const EnemyData kNoEnemy{};

}  // namespace

// Call it once the tables are filled: an empty one sets its cap to 0. The cap is a count of
// records, so it equals the highest level only while levels run from 1 without gaps.
void GameData::ApplyItemLevelCaps(GameConfig& config) const {
    config.max_weapons_level = static_cast<int32_t>(weapons_data.size());
    config.max_armor_level = static_cast<int32_t>(armor_data.size());
    config.max_shield_level = static_cast<int32_t>(shield_data.size());
    config.max_trinket_level = static_cast<int32_t>(trinket_data.size());
}

// An unknown id gives a record of zeros, not an error.
PlayerStats GameData::GetPlayerStats(int32_t id) const {
    for (const PlayerStats& stats : player_stats) {
        if (stats.id == id) return stats;
    }
    return PlayerStats{};
}

const Weapons* GameData::GetDataWeapons(int32_t level) const {
    return FindLevel(weapons_data, level);
}
const Armor* GameData::GetDataArmor(int32_t level) const {
    return FindLevel(armor_data, level);
}
const Shield* GameData::GetShieldData(int32_t level) const {
    return FindLevel(shield_data, level);
}
const Trinket* GameData::GetTrinketData(int32_t level) const {
    return FindLevel(trinket_data, level);
}

const EnemyData& GameData::GetEnemyData() const {
    if (enemyData.empty()) return kNoEnemy;
    // Draws anew at each call, so keep the result when several values of one enemy are needed.
    return enemyData[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(enemyData.size())))];
}

const EnemyData& GameData::GetBossData(int32_t levelRound) const {
    if (bossData.empty()) return kNoEnemy;
    // Rounds count from 1 and the last boss repeats: with three bosses, round 5 gives index 2, and
    // round 0 gives index 0. The empty check must come first, as size() - 1 would wrap around.
    const int64_t index = std::clamp<int64_t>(int64_t{levelRound} - 1, 0, bossData.size() - 1);
    return bossData[static_cast<size_t>(index)];
}

const Skill* GameData::GetSkillByIndex(int32_t index) const {
    return AtIndex(hero_skill_data, index);
}
const Gear* GameData::GetGearSkillByIndex(int32_t index) const {
    return AtIndex(gear_skill_data, index);
}

Skill::detail GameData::GetDataSkillDetail(const Skill& skill, int32_t level) {
    return skill.StepOfLevel(level);
}
Gear::detail GameData::GetDataGearDetail(const Gear& gear, int32_t level) {
    return gear.StepOfLevel(level);
}

// Returns a copy, which stays valid whatever happens to the table.
std::optional<BoostData> GameData::GetBoostDataWithIndex(int32_t index) const {
    const BoostData* boost = AtIndex(boost_data, index);
    if (boost == nullptr) return std::nullopt;
    return *boost;
}

const EquipmentIcon* GameData::GetEquipmentIcon(TabInventoryId kind) const {
    for (const EquipmentIcon& icon : equipment_icons) {
        if (icon.id == static_cast<int32_t>(kind)) return &icon;
    }
    return nullptr;
}
