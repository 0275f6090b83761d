// One statistic of the hero: a base value and ordered modifiers, with a cached final value.
#include "game/core/rules/character_stat.h"

#include <algorithm>
#include <cmath>

#include "game/core/texts/helper_numbers.h"
#include "game/core/texts/text_format.h"

namespace {

// A base moved by no more than this keeps the cached value.
constexpr float kBaseTolerance = 0.01f;
// Applied once to the finished value; the steps between modifiers are not rounded.
constexpr int32_t kFinalDecimals = 4;

}  // namespace

float CharacterStat::Value() {
    // BaseValue is a public field, so assigning it sets no flag; the change shows only against the
    // base last computed from. Small steps therefore add up: after computing at 10, a base of
    // 10.005 returns the cache, but a further step to 10.02 recomputes.
    if (!isDirty && std::fabs(BaseValue - lastBaseValue) <= kBaseTolerance) return _value;
    lastBaseValue = BaseValue;
    _value = CalculateFinalValue();
    isDirty = false;
    return _value;
}

void CharacterStat::AddModifier(const StatModifier& mod) {
    statModifiers.push_back(mod);
    MarkDirty();
}

// Equality covers every field, the source pointer included, and only the first match goes: a
// modifier added twice needs two removals.
bool CharacterStat::RemoveModifier(const StatModifier& mod) {
    const auto found = std::find(statModifiers.begin(), statModifiers.end(), mod);
    if (found == statModifiers.end()) return false;
    statModifiers.erase(found);
    MarkDirty();
    return true;
}

// When nothing matches, the cache and IsModify stay as they were.
template <class Matches>
bool CharacterStat::RemoveAll(Matches matches) {
    if (std::erase_if(statModifiers, matches) == 0) return false;
    MarkDirty();
    return true;
}

// Null matches every modifier built without a source.
bool CharacterStat::RemoveAllModifiersFromSource(const void* Obj) {
    return RemoveAll([Obj](const StatModifier& mod) { return mod.Object == Obj; });
}

// An id of 0 matches every modifier built without an id.
bool CharacterStat::RemoveAllModifiersFromSource(int32_t id) {
    return RemoveAll([id](const StatModifier& mod) { return mod.Id == id; });
}

bool CharacterStat::RemoveAllModifiersFromSource(StatType statType) {
    return RemoveAll([statType](const StatModifier& mod) { return mod.StatType == statType; });
}

void CharacterStat::Clear() {
    statModifiers.clear();
    MarkDirty();
}

// Moves the base by the value instead of replacing it.
void CharacterStat::UpdateBaseValue(int32_t value) {
    BaseValue += static_cast<float>(value);
    MarkDirty();
}

int CharacterStat::CompareModifierOrder(const StatModifier& a, const StatModifier& b) {
    if (a.Order < b.Order) return -1;
    if (a.Order > b.Order) return 1;
    return 0;
}

// Folds the sorted modifiers into the base one by one. With default orders, base 10 with Mul 2,
// Add 5, PercentAdd 0.1 and 0.2, and PercentMult 0.5 goes 20, 25, 32.5 (one factor of 1.3), 48.75.
float CharacterStat::CalculateFinalValue() {
    // Stable, so modifiers of equal order apply in the order they were added.
    std::stable_sort(statModifiers.begin(), statModifiers.end(),
                     [](const StatModifier& a, const StatModifier& b) {
                         return CompareModifierOrder(a, b) < 0;
                     });
    float running = BaseValue;
    float pending_percent = 0;
    for (size_t i = 0; i < statModifiers.size(); ++i) {
        const StatModifier& mod = statModifiers[i];
        switch (mod.Type) {
            case StatModType::Mul:
                running *= mod.Value;
                break;
            case StatModType::Add:
                running += mod.Value;
                break;
            case StatModType::PercentAdd: {
                // Neighbouring percent additions sum into one factor.
                pending_percent += mod.Value;
                // Only direct neighbours share a factor: 0.1 and 0.2 give 1.3 together, but 1.1 x
                // 1.2 = 1.32 when a custom order puts another type between them.
                const bool run_ends = i + 1 == statModifiers.size() ||
                                      statModifiers[i + 1].Type != StatModType::PercentAdd;
                if (run_ends) {
                    running *= 1 + pending_percent;
                    pending_percent = 0;
                }
                break;
            }
            case StatModType::PercentMult:
                running *= 1 + mod.Value;
                break;
        }
    }
    return Helper::MathRound(running, kFinalDecimals);
}

std::string CharacterStat::ToString() {
    return TextFormat::General(Value());
}

// Value() clears only isDirty, so reading the statistic leaves IsModify set.
void CharacterStat::MarkDirty() {
    isDirty = true;
    IsModify = true;
}
