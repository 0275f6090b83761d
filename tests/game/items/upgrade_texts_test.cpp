// Every skill, gear and boost text of the shipped data says what buying it does. A skill's
// percent reads as a share of its statistic where the statistic is a count (damage, defence,
// attack speed) and as the points added where the statistic is itself a fraction (life leech,
// critical rate and damage, extra gold), as the item texts do. Each skill is applied to the
// hero's base statistics and the change measured; the gear and boost numbers are compared with
// what the crafting, the inventory and the battle make of their values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/battle/hero/player.h"
#include "game/battle/hero/player_equipment.h"
#include "game/core/data/game_config.h"
#include "game/core/data/game_data.h"
#include "game/core/rules/stat_modifier.h"
#include "game/core/texts/helper_texts.h"
#include "tests/game/game_state_fixture.h"

namespace {

constexpr const char* kMark = "<color=#FFF800>";

// The number after the n-th colour mark, skipping an "x" before it; NaN when there is none.
float ShownNumber(const std::string& text, int n = 0) {
    size_t at = 0;
    for (int i = 0; i <= n; ++i) {
        at = text.find(kMark, at);
        if (at == std::string::npos) return NAN;
        at += std::string(kMark).size();
    }
    if (text[at] == 'x') ++at;
    return std::stof(text.substr(at));
}

class UpgradeTexts : public GameStateTest {
  protected:
    void SetUp() override {
        GameDataResult result = GameData::Load(std::string(BRINDLEMOOR_CONTENT_DIR) + "/data");
        ASSERT_TRUE(result.value) << result.error;
        data_ = std::move(*result.value);
        ASSERT_FALSE(data_.player_stats.empty());
    }

    void SetBaseStats() {
        for (CharacterStat* stat : PlayerEquipment::AllStats()) stat->Clear();
        const PlayerStats& base = data_.player_stats.front();
        Player::MIN_DAMAGE.BaseValue = static_cast<float>(base.min_dmg);
        Player::MAX_DAMAGE.BaseValue = static_cast<float>(base.max_dmg);
        Player::PHYSIC_DEFENSE.BaseValue = static_cast<float>(base.def);
        Player::CRITICAL_CHANGE.BaseValue = base.crit_rate;
        Player::CRITICAL_DAMAGE.BaseValue = base.crit_damage;
        Player::SPD.BaseValue = base.spd;
        Player::LEECH_LIFE.BaseValue = base.leech_life;
        Player::EARN_COIN.BaseValue = 0;
    }

    // What owning the skill at `value` does to its statistics, in the percent its text means.
    float MeasuredPercent(int32_t ability_id, float value) {
        const auto type = static_cast<StatType>(ability_id);
        const bool share = type == StatType::IncreaseDamage || type == StatType::IncreaseDef ||
                           type == StatType::IncreaseAttackSpeed;
        SetBaseStats();
        std::vector<float> before;
        for (CharacterStat* stat : PlayerEquipment::StatsOfAbility(ability_id))
            before.push_back(stat->Value());
        PlayerEquipment::ApplySkill(ability_id, value);
        float percent = NAN;
        size_t i = 0;
        for (CharacterStat* stat : PlayerEquipment::StatsOfAbility(ability_id)) {
            const float was = before[i++];
            const float now = stat->Value();
            const float measured = share ? (now / was - 1) * 100 : (now - was) * 100;
            // Every statistic of one ability must move alike (the two damage ends).
            if (!std::isnan(percent) && std::abs(percent - measured) > 0.05f) return NAN;
            percent = measured;
        }
        return percent;
    }

    // The factor the battle applies while the boost runs, against the same battle without it.
    static float AppliedFactor(int32_t boost_id, float value) {
        switch (boost_id) {
            case 1:  // the damage roll is multiplied by it
            case 2:  // the defence is multiplied by it
            case 4:  // the chance of a coin drop is multiplied by it
                return value;
            case 3:  // added to the hero's gold share: a monster pays its gold x (1 + share)
                return 1 + value;
            default:
                return NAN;
        }
    }

    GameData data_;
};

TEST_F(UpgradeTexts, EverySkillLevelReadsTrue) {
    int checked = 0;
    for (const Skill& skill : data_.hero_skill_data) {
        for (size_t level = 0; level < skill.steps.size(); ++level) {
            const float value = skill.steps[level].value;
            const float truth = MeasuredPercent(skill.id, value);
            const std::string text = Helper::GetTextDescriptionAbility(skill.id, value);
            const std::string next = Helper::GetTextNextValueAbility(skill.id, value);
            EXPECT_NEAR(ShownNumber(text), truth, 0.05f)
                << "skill " << skill.id << " level " << level + 1 << ": \"" << text << "\"";
            EXPECT_NEAR(ShownNumber(next), truth, 0.05f)
                << "skill " << skill.id << " level " << level + 1 << ": \"" << next << "\"";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(UpgradeTexts, EveryGearLevelReadsTrue) {
    const GameConfig& config = GameConfig::Instance;
    int checked = 0;
    for (const Gear& gear : data_.gear_skill_data) {
        for (size_t level = 0; level < gear.steps.size(); ++level) {
            const float value = gear.steps[level].value;
            float truth = NAN;
            switch (gear.id) {
                case 1:  // the craft cooldown less its share, never below none
                    truth = std::max(0.0f, config.max_time_craft - config.max_time_craft * value);
                    break;
                case 2:
                    truth = static_cast<float>(config.max_armor_in_inventory) + std::trunc(value);
                    break;
                case 3:
                    truth = static_cast<float>(config.max_shield_in_inventory) + std::trunc(value);
                    break;
                case 4:
                    truth = static_cast<float>(config.max_trinket_in_inventory) + std::trunc(value);
                    break;
                case 5:
                    truth = static_cast<float>(config.max_weapons_in_inventory) + std::trunc(value);
                    break;
            }
            const std::string text = Helper::GetDescriptionGear(gear.id, value);
            EXPECT_NEAR(ShownNumber(text), truth, 0.05f)
                << "gear " << gear.id << " level " << level + 1 << ": \"" << text << "\"";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(UpgradeTexts, EveryBoostShowsTheFactorItAppliesAndItsTime) {
    int checked = 0;
    for (const BoostData& boost : data_.boost_data) {
        const std::string text = Helper::GetTextDescriptionBoost(
            boost.id, boost.value, static_cast<float>(boost.time_remain));
        const bool never_miss = boost.id == 5;
        if (!never_miss) {
            EXPECT_NEAR(ShownNumber(text), AppliedFactor(boost.id, boost.value), 0.01f)
                << "boost " << boost.id << ": \"" << text << "\"";
            EXPECT_GT(ShownNumber(text), 1) << "a boost that reads as doing nothing: " << text;
        }
        EXPECT_EQ(ShownNumber(text, never_miss ? 0 : 1), static_cast<float>(boost.time_remain))
            << "boost " << boost.id << ": \"" << text << "\"";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
