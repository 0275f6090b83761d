// One statistic of the hero: a base value and ordered modifiers, with a cached final value.
// The final value is computed at most once per change; reads in between return the cache.
#pragma once

#include <string>
#include <vector>

#include "game/core/rules/stat_modifier.h"

class CharacterStat {
  public:
    // Assigned directly by the owner; a change of 0.01 or less is seen only after a list change.
    float BaseValue = 0;
    // Set by construction and every change; kept for owners that poll for changes.
    bool IsModify = true;

    CharacterStat() = default;
    explicit CharacterStat(float baseValue) : BaseValue(baseValue) {}

    float Value();

    void AddModifier(const StatModifier& mod);
    bool RemoveModifier(const StatModifier& mod);
    bool RemoveAllModifiersFromSource(const void* Obj);
    bool RemoveAllModifiersFromSource(int32_t id);
    bool RemoveAllModifiersFromSource(StatType statType);
    void Clear();
    void UpdateBaseValue(int32_t value);

    const std::vector<StatModifier>& StatModifiers() const { return statModifiers; }

    static int CompareModifierOrder(const StatModifier& a, const StatModifier& b);
    // From the current base and list, leaving the cache alone (it sorts the list in place).
    float CalculateFinalValue();
    std::string ToString();

  private:
    template <class Matches>
    bool RemoveAll(Matches matches);
    void MarkDirty();

    bool isDirty = true;
    float lastBaseValue = 0;
    float _value = 0;
    std::vector<StatModifier> statModifiers;
};
