// A modifier of a character statistic: how it applies, what it stands for and where it came from.
// A value record: copied into the statistic that holds it, never shared.
#pragma once

#include <cstdint>

// The numeric value is also the default order in which modifiers of that kind apply.
enum class StatModType : int32_t {
    Mul = 0,
    Add = 100,
    PercentAdd = 200,
    PercentMult = 300,
};

// What a modifier stands for; 1 to 7 are the hero-skill ability ids.
enum class StatType : int32_t {
    Unknown = 0,
    IncreaseLeechLife = 1,
    IncreaseDamage = 2,
    IncreaseDef = 3,
    IncreaseCritRate = 4,
    IncreaseCritDamage = 5,
    IncreaseCoinEarn = 6,
    IncreaseAttackSpeed = 7,
};

struct StatModifier {
    float Value;
    StatModType Type;
    ::StatType StatType;
    int32_t Order;
    int32_t Id;
    // The source (an equipment record), compared by identity only; may be none.
    const void* Object;

    StatModifier(float value, StatModType type, ::StatType statType, int32_t order, int32_t id,
                 const void* Obj)
        : Value(value), Type(type), StatType(statType), Order(order), Id(id), Object(Obj) {}
    StatModifier(float value, StatModType type)
        : StatModifier(value, type, ::StatType::Unknown, DefaultOrder(type), 0, nullptr) {}
    StatModifier(float value, StatModType type, const void* Obj)
        : StatModifier(value, type, ::StatType::Unknown, DefaultOrder(type), 0, Obj) {}
    StatModifier(float value, StatModType type, int32_t id)
        : StatModifier(value, type, ::StatType::Unknown, DefaultOrder(type), id, nullptr) {}
    StatModifier(float value, StatModType type, ::StatType statType)
        : StatModifier(value, type, statType, DefaultOrder(type), 0, nullptr) {}
    StatModifier(float value, StatModType type, ::StatType statType, int32_t id)
        : StatModifier(value, type, statType, DefaultOrder(type), id, nullptr) {}

    bool operator==(const StatModifier&) const = default;

  private:
    static constexpr int32_t DefaultOrder(StatModType type) { return static_cast<int32_t>(type); }
};
