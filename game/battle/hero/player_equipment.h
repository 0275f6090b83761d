// Turns equipped items and bought hero skills into modifiers of the hero's statistics.
#pragma once

#include <cstdint>
#include <span>

#include "game/core/data/equipment_data.h"
#include "game/core/rules/character_stat.h"

struct PlayerEquipment {
    // The statistics an ability id raises; empty for an unknown id.
    static std::span<CharacterStat* const> StatsOfAbility(int32_t ability_id);
    static std::span<CharacterStat* const> AllStats();

    // Flat values and abilities of one record, sourced by that record; nothing for none.
    static void AddModifiers(const Weapons* record);
    static void AddModifiers(const Armor* record);
    static void AddModifiers(const Shield* record);
    static void AddModifiers(const Trinket* record);
    // Takes away everything the record added; nothing for none.
    static void RemoveModifiers(const void* record);

    // One percentage modifier per raised statistic, replacing the skill's older one.
    static void ApplySkill(int32_t ability_id, float value);
};
