// The game's content tables, read once from the content folder at start-up, and every lookup
// the systems make into them. Read-only after loading.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "game/core/data/enemy_data.h"
#include "game/core/data/equipment_data.h"
#include "game/core/data/game_config.h"
#include "game/core/data/game_settings.h"
#include "game/core/data/icon_tables.h"
#include "game/core/data/shop_data.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/core/data/upgrade_data.h"

struct GameData;
using GameDataResult = engine::Result<GameData>;

struct GameData {
    std::vector<PlayerStats> player_stats;
    std::vector<Weapons> weapons_data;
    std::vector<Armor> armor_data;
    std::vector<Shield> shield_data;
    std::vector<Trinket> trinket_data;
    std::vector<Skill> hero_skill_data;
    std::vector<Gear> gear_skill_data;
    std::vector<BoostData> boost_data;
    std::vector<EnemyData> enemyData;
    std::vector<EnemyData> bossData;  // in level order: entry 0 is the boss of level 1
    EnemyStatsBonusLevelUp enemyStatsBonus;
    EnemyStatsBonusLevelUp bossStatsBonus;
    CurrencyIcon currency_icon;
    SkillImage skill_image;
    GearImage gear_image;
    BoostImage boost_icon;
    std::vector<EquipmentIcon> equipment_icons;
    std::vector<CoinData> coin_packs;
    std::vector<DiamondData> diamond_packs;
    GameSettings settings;

    // Every table of `folder`. A table that cannot be read gives an error naming its file and
    // the element at fault, and no data: the game cannot start without its content.
    static GameDataResult Load(const std::string& folder);
    // The same from texts by file name ("heroes.json"), none for a file that cannot be read.
    using ContentTexts = std::function<std::optional<std::string>(const std::string& file)>;
    static GameDataResult Read(const ContentTexts& texts);

    // The item level caps are the sizes of the item tables, whatever the configuration says.
    void ApplyItemLevelCaps(GameConfig& config) const;

    // A hero id without a record gives an all-zero hero.
    PlayerStats GetPlayerStats(int32_t id) const;
    // Level 0 (an empty slot) and levels without a record give none.
    const Weapons* GetDataWeapons(int32_t level) const;
    const Armor* GetDataArmor(int32_t level) const;
    const Shield* GetShieldData(int32_t level) const;
    const Trinket* GetTrinketData(int32_t level) const;

    // A random normal enemy.
    const EnemyData& GetEnemyData() const;
    // Past the last boss, the last boss comes again.
    const EnemyData& GetBossData(int32_t levelRound) const;
    int32_t GetMaxLevelBossData() const { return static_cast<int32_t>(bossData.size()); }
    const EnemyStatsBonusLevelUp& EnemyStatsBonus() const { return enemyStatsBonus; }
    const EnemyStatsBonusLevelUp& BossStatsBonus() const { return bossStatsBonus; }

    int32_t GetLengthHeroSkill() const { return static_cast<int32_t>(hero_skill_data.size()); }
    const Skill* GetSkillByIndex(int32_t index) const;
    int32_t GetLengthGearSkill() const { return static_cast<int32_t>(gear_skill_data.size()); }
    const Gear* GetGearSkillByIndex(int32_t index) const;
    // Past the last step, the last step again.
    static Skill::detail GetDataSkillDetail(const Skill& skill, int32_t level);
    static Gear::detail GetDataGearDetail(const Gear& gear, int32_t level);

    int32_t GetSizeBoostData() const { return static_cast<int32_t>(boost_data.size()); }
    std::optional<BoostData> GetBoostDataWithIndex(int32_t index) const;

    const std::string* GetIconCurrency(int32_t id) const { return currency_icon.GetIcon(id); }
    const std::string* GetIconSkill(int32_t id) const { return skill_image.GetIcon(id); }
    const std::string* GetIconGear(int32_t id) const { return gear_image.GetIcon(id); }
    const std::string* GetBoostIcon(int32_t id) const { return boost_icon.GetIcon(id); }
    const EquipmentIcon* GetEquipmentIcon(TabInventoryId kind) const;
};
