// The application-wide manager: owns the game's content for the whole run, answers every
// lookup into it, and keeps the save file written while the game runs: soon after a change,
// every minute and at every pause.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/result.h"
#include "engine/routine/routine.h"
#include "game/core/data/game_data.h"
#include "game/core/rules/currency.h"
#include "game/core/save/save_schedule.h"
#include "game/framework/singleton.h"

class AppManager : public Singleton<AppManager> {
  public:
    // Scene data: where the content tables are read from when nothing loaded them earlier.
    std::string content_folder;
    // Set when the manager is destroyed; the periodic routines end on seeing it.
    bool is_break = false;

    // Reads the configuration and every table of `folder` and makes them the game's data
    // (GameConfig::Instance included, with the item level caps applied). Answers the error,
    // naming the file and the element at fault, or empty; on error nothing changes.
    static engine::Result<void> LoadGameData(const std::string& folder);
    static bool IsGameDataLoaded() { return data_.has_value(); }
    // The loaded tables; empty ones before any load.
    static const GameData& Data();

    static PlayerStats GetPlayerStats(int32_t id) { return Data().GetPlayerStats(id); }
    static const Weapons* GetDataWeapons(int32_t level) { return Data().GetDataWeapons(level); }
    static const Armor* GetDataArmor(int32_t level) { return Data().GetDataArmor(level); }
    static const Shield* GetShieldData(int32_t level) { return Data().GetShieldData(level); }
    static const Trinket* GetTrinketData(int32_t level) { return Data().GetTrinketData(level); }
    static const EnemyData& GetEnemyData() { return Data().GetEnemyData(); }
    static const EnemyData& GetBossData(int32_t levelRound) {
        return Data().GetBossData(levelRound);
    }
    static int32_t GetMaxLevelBossData() { return Data().GetMaxLevelBossData(); }
    static const EnemyStatsBonusLevelUp& EnemyStatsBonus() { return Data().EnemyStatsBonus(); }
    static const EnemyStatsBonusLevelUp& BossStatsBonus() { return Data().BossStatsBonus(); }
    static int32_t GetLengthHeroSkill() { return Data().GetLengthHeroSkill(); }
    static const Skill* GetSkillByIndex(int32_t index) { return Data().GetSkillByIndex(index); }
    static int32_t GetLengthGearSkill() { return Data().GetLengthGearSkill(); }
    static const Gear* GetGearSkillByIndex(int32_t index) {
        return Data().GetGearSkillByIndex(index);
    }
    static Skill::detail GetDataSkillDetail(const Skill& skill, int32_t level) {
        return GameData::GetDataSkillDetail(skill, level);
    }
    static Gear::detail GetDataGearDetail(const Gear& gear, int32_t level) {
        return GameData::GetDataGearDetail(gear, level);
    }
    static int32_t GetSizeBoostData() { return Data().GetSizeBoostData(); }
    static std::optional<BoostData> GetBoostDataWithIndex(int32_t index) {
        return Data().GetBoostDataWithIndex(index);
    }
    static const std::string* GetIconCurrency(Currency::CurrencyId id) {
        return Data().GetIconCurrency(static_cast<int32_t>(id));
    }
    static const std::string* GetIconSkill(int32_t id) { return Data().GetIconSkill(id); }
    static const std::string* GetIconGear(int32_t id) { return Data().GetIconGear(id); }
    static const std::string* GetBoostIcon(int32_t id) { return Data().GetBoostIcon(id); }

    void InitSaveSystem();
    void InitCleanSystem();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    // After the frame's play: the save soon after a change (SaveSchedule).
    void LateUpdate() override;

  private:
    engine::Routine SaveSystem();
    engine::Routine CleanSystem();

    SaveSchedule save_schedule_;
    // The game state's tables.
    static std::optional<GameData>& data_;
};
