// Picks and fills the texts of abilities, gear and boosts, and writes countdown clocks.
// An id outside the known range gives the empty text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Ability;

namespace Helper {

std::string GetNameAbility(int32_t ability_id);
// The description with its number filled as value x 100 (a fraction shown as percent).
std::string GetTextDescriptionAbility(int32_t ability_id, float value);
// Every entry's description in list order, one per line; empty for none or an empty list.
std::string GetTextDescriptionAbility(const std::vector<Ability>* ability);
std::string GetTextNextValueAbility(int32_t ability_id, float value);

// Gear texts show the effect of value on the configured craft cooldown or tab size.
std::string GetNameGear(int32_t gear_id);
std::string GetDescriptionGear(int32_t gear_id, float value);
std::string GetTextNextValueGear(int32_t gear_id, float value);

std::string GetTextNameBoost(int32_t boost_id);
std::string GetTextDescriptionBoost(int32_t boost_id, float value, float time);

// "hh:mm:ss" with at least two digits each; hours grow past two digits when they must.
std::string ConvertToTime(double time);

std::string Decorate(std::string_view str);

}  // namespace Helper
