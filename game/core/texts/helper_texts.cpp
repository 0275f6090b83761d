// Picks and fills the texts of abilities, gear and boosts, and writes countdown clocks.
#include "game/core/texts/helper_texts.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "game/core/data/equipment_data.h"
#include "game/core/data/game_config.h"
#include "game/core/rules/rounding.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"

namespace Helper {
namespace {

// Texts by id, id 1 first.
constexpr std::string_view kAbilityNames[] = {
    AppLanguages::Text_name_ability_leech_life,  AppLanguages::Text_name_ability_damage,
    AppLanguages::Text_name_ability_def,         AppLanguages::Text_name_ability_crit_rate,
    AppLanguages::Text_name_ability_crit_damage, AppLanguages::Text_name_ability_gold,
    AppLanguages::Text_name_ability_spd,
};
constexpr std::string_view kAbilityDescriptions[] = {
    AppLanguages::Text_Ability_Leech_Life, AppLanguages::Text_Ability_Damage,
    AppLanguages::Text_Ability_Def,        AppLanguages::Text_Ability_CritRate,
    AppLanguages::Text_Ability_CritDamage, AppLanguages::Text_Ability_gold_drop,
    AppLanguages::Text_Ability_SPD,
};
constexpr std::string_view kGearNames[] = {
    AppLanguages::Text_name_gear_cooldown_craft,   AppLanguages::Text_name_gear_slot_armor_item,
    AppLanguages::Text_name_gear_slot_shield_item, AppLanguages::Text_name_gear_slot_trinket_item,
    AppLanguages::Text_name_gear_slot_weapon_item,
};
constexpr std::string_view kGearDescriptions[] = {
    AppLanguages::Text_gear_reduce_cooldown_crafting,
    AppLanguages::Text_gear_increase_slot_armor_item,
    AppLanguages::Text_gear_increase_slot_shield_item,
    AppLanguages::Text_gear_increase_slot_trinket_item,
    AppLanguages::Text_gear_increase_slot_weapon_item,
};
constexpr std::string_view kBoostNames[] = {
    AppLanguages::Text_name_boost_increase_damage, AppLanguages::Text_name_boost_increase_def,
    AppLanguages::Text_name_boost_increase_gold,   AppLanguages::Text_name_boost_rate_drop_gold,
    AppLanguages::Text_name_boost_never_miss,
};
constexpr std::string_view kBoostDescriptions[] = {
    AppLanguages::Text_des_boost_increase_damage, AppLanguages::Text_des_boost_increase_def,
    AppLanguages::Text_des_boost_increase_gold,   AppLanguages::Text_des_boost_increase_drop_gold,
    AppLanguages::Text_des_boost_never_miss,
};
constexpr int32_t kGoldBoost = 3;
constexpr int32_t kNeverMissBoost = 5;
constexpr int32_t kCooldownGear = 1;

// The text of id in a table that starts at id 1; empty outside it.
std::string_view ById(std::span<const std::string_view> table, int32_t id) {
    if (id < 1 || id > static_cast<int32_t>(table.size())) return {};
    return table[static_cast<size_t>(id - 1)];
}

// The number a gear's texts show: the cooldown it leaves or the tab size it reaches.
float GearShownValue(int32_t gear_id, float value) {
    const GameConfig& config = GameConfig::Instance;
    switch (gear_id) {
        case 1:
            return config.max_time_craft - config.max_time_craft * value;
        case 2:
            return static_cast<float>(config.max_armor_in_inventory) + value;
        case 3:
            return static_cast<float>(config.max_shield_in_inventory) + value;
        case 4:
            return static_cast<float>(config.max_trinket_in_inventory) + value;
        case 5:
            return static_cast<float>(config.max_weapons_in_inventory) + value;
        default:
            return 0;
    }
}

// Reused between calls so that building a text allocates only its returned copy; it is cleared
// on every call, so nothing carries over from one text (or one game) to the next.
std::string& SharedBuffer() {
    static std::string buffer = [] {
        std::string text;
        text.reserve(32);
        return text;
    }();
    buffer.clear();
    return buffer;
}

void AppendTwoDigits(std::string& out, int64_t value) {
    if (value < 10) out += '0';
    out += std::to_string(value);
}

}  // namespace

std::string GetNameAbility(int32_t ability_id) {
    return std::string(ById(kAbilityNames, ability_id));
}

std::string GetTextDescriptionAbility(int32_t ability_id, float value) {
    const std::string_view text = ById(kAbilityDescriptions, ability_id);
    return text.empty() ? std::string() : TextFormat::Format(text, value * 100.0f);
}

std::string GetTextDescriptionAbility(const std::vector<Ability>* ability) {
    if (ability == nullptr) return {};
    std::string& text = SharedBuffer();
    for (const Ability& entry : *ability) {
        if (&entry != &ability->front()) text += '\n';
        text += GetTextDescriptionAbility(entry.id, entry.value);
    }
    return text;
}

std::string GetTextNextValueAbility(int32_t ability_id, float value) {
    if (ById(kAbilityNames, ability_id).empty()) return {};
    return TextFormat::Format(AppLanguages::Text_next_value_percent, value * 100.0f);
}

std::string GetNameGear(int32_t gear_id) {
    return std::string(ById(kGearNames, gear_id));
}

std::string GetDescriptionGear(int32_t gear_id, float value) {
    const std::string_view text = ById(kGearDescriptions, gear_id);
    return text.empty() ? std::string() : TextFormat::Format(text, GearShownValue(gear_id, value));
}

std::string GetTextNextValueGear(int32_t gear_id, float value) {
    if (ById(kGearNames, gear_id).empty()) return {};
    const std::string_view text = gear_id == kCooldownGear ? AppLanguages::Text_next_value_time
                                                           : AppLanguages::Text_next_value_normal;
    return TextFormat::Format(text, GearShownValue(gear_id, value));
}

std::string GetTextNameBoost(int32_t boost_id) {
    return std::string(ById(kBoostNames, boost_id));
}

std::string GetTextDescriptionBoost(int32_t boost_id, float value, float time) {
    const std::string_view text = ById(kBoostDescriptions, boost_id);
    if (text.empty()) return {};
    // The never-miss text has no factor to show, only its time.
    if (boost_id == kNeverMissBoost) return TextFormat::Format(text, time);
    // The gold boost's value is added to the hero's gold share, on top of the gold a monster
    // pays anyway: a value of 1 doubles it.
    const float factor = boost_id == kGoldBoost ? 1 + value : value;
    return TextFormat::Format(text, factor, time);
}

std::string ConvertToTime(double time) {
    // Rounded as a whole before it is split, so that 59.6 s reads 00:01:00 and never 00:00:60.
    // Nothing left (or no number at all) reads as zero; the cap keeps the hours representable.
    const double seconds = std::isnan(time) ? 0.0 : std::clamp(RoundHalfEven(time), 0.0, 1e15);
    const auto total = static_cast<int64_t>(seconds);
    std::string& text = SharedBuffer();
    AppendTwoDigits(text, total / 3600);
    text += ':';
    AppendTwoDigits(text, total / 60 % 60);
    text += ':';
    AppendTwoDigits(text, total % 60);
    return text;
}

std::string Decorate(std::string_view str) {
    std::string text = "<< ";
    text += str;
    text += " >>";
    return text;
}

}  // namespace Helper
