// Every ability text of every shipped item level says what wearing the item does. Equipment adds
// an ability's value flat to its statistic, so a percent text is true only where the statistic is
// itself a fraction (life leech, critical rate and damage, extra gold: the value is the points
// added) or where the flat value is a share of a base of 1 (attack speed). "Enhanced damage" and
// "enhanced defence" claim a share of whatever else is worn, which a flat value never is.
#include <gtest/gtest.h>

#include <string>

#include "game/core/data/game_data.h"
#include "game/core/rules/stat_modifier.h"
#include "game/core/texts/helper_texts.h"
#include "tests/game/game_state_fixture.h"

namespace {

// The number the text shows between its colour marks.
float ShownNumber(const std::string& text) {
    const std::string open = "<color=#FFF800>";
    const size_t start = text.find(open);
    if (start == std::string::npos) return -1;
    return std::stof(text.substr(start + open.size()));
}

class ItemTexts : public GameStateTest {
  protected:
    void SetUp() override {
        GameDataResult result = GameData::Load(std::string(BRINDLEMOOR_CONTENT_DIR) + "/data");
        ASSERT_TRUE(result.value) << result.error;
        data_ = std::move(*result.value);
    }

    // The share of the statistic the flat value adds, in percent, or -1 when no flat value has
    // one share.
    float TruePercent(int id, float value) const {
        switch (static_cast<StatType>(id)) {
            case StatType::IncreaseLeechLife:
            case StatType::IncreaseCritRate:
            case StatType::IncreaseCritDamage:
            case StatType::IncreaseCoinEarn:
                return value * 100;
            case StatType::IncreaseAttackSpeed:
                return data_.player_stats.front().spd == 1.0f ? value * 100 : -1;
            default:
                return -1;
        }
    }

    void CheckAll(const char* kind, int level, const std::vector<Ability>& abilities) {
        for (const Ability& ability : abilities) {
            const std::string text = Helper::GetTextDescriptionAbility(ability.id, ability.value);
            const float truth = TruePercent(ability.id, ability.value);
            EXPECT_GE(truth, 0) << kind << " level " << level << " shows \"" << text
                                << "\" for a flat " << ability.value;
            EXPECT_NEAR(ShownNumber(text), truth, 0.05f)
                << kind << " level " << level << ": \"" << text << "\"";
            ++checked_;
        }
    }

    GameData data_;
    int checked_ = 0;
};

TEST_F(ItemTexts, EveryAbilityOfEveryItemLevelReadsTrue) {
    ASSERT_FALSE(data_.player_stats.empty());
    for (const Weapons& item : data_.weapons_data) CheckAll("weapon", item.lvl, item.ability);
    for (const Armor& item : data_.armor_data) CheckAll("armor", item.lvl, item.ability);
    for (const Shield& item : data_.shield_data) CheckAll("shield", item.lvl, item.ability);
    for (const Trinket& item : data_.trinket_data) CheckAll("trinket", item.lvl, item.ability);
    EXPECT_GT(checked_, 0);
}

}  // namespace
