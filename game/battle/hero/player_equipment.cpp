// Equipment and skill modifiers of the hero's statistics.
#include "game/battle/hero/player_equipment.h"

#include <array>

#include "game/battle/hero/player.h"

namespace {

using P = Player;

// Equipment modifiers all share one order, so items add up before any percentage applies.
constexpr int32_t kEquipmentOrder = 100;
// Higher than the equipment order, so a skill's percentage is taken of a value that already holds
// what the items added.
constexpr int32_t kSkillOrder = 300;

// The address of a static reference is that of the statistic it refers to, so these point at the
// shared values themselves. RemoveModifiers walks this list: a statistic that items can raise but
// that is absent here would keep its bonus after the item is taken off.
const std::array<CharacterStat*, 10> kAllStats{&P::MIN_DAMAGE,
                                               &P::MAX_DAMAGE,
                                               &P::PHYSIC_DEFENSE,
                                               &P::BLOCK_CHANGE,
                                               &P::CRITICAL_CHANGE,
                                               &P::CRITICAL_DAMAGE,
                                               &P::HP,
                                               &P::SPD,
                                               &P::LEECH_LIFE,
                                               &P::EARN_COIN};

// These lists live as long as the program because StatsOfAbility returns spans over them, and a
// span owns nothing; an array local to that function would be gone before the caller read it.
const std::array<CharacterStat*, 1> kLeech{&P::LEECH_LIFE};
// One damage ability raises both ends of the range by the same amount: an item's +3 turns 5 to 8
// into 8 to 11.
const std::array<CharacterStat*, 2> kDamage{&P::MIN_DAMAGE, &P::MAX_DAMAGE};
const std::array<CharacterStat*, 1> kDef{&P::PHYSIC_DEFENSE};
const std::array<CharacterStat*, 1> kCritRate{&P::CRITICAL_CHANGE};
const std::array<CharacterStat*, 1> kCritDamage{&P::CRITICAL_DAMAGE};
const std::array<CharacterStat*, 1> kCoin{&P::EARN_COIN};
const std::array<CharacterStat*, 1> kSpeed{&P::SPD};

// The source pointer is the only handle for taking the modifier away again, so it has to be the
// address later given to RemoveModifiers.
void AddFlat(CharacterStat& stat, float value, const void* source) {
    stat.AddModifier(
        StatModifier(value, StatModType::Add, StatType::Unknown, kEquipmentOrder, 0, source));
}

void AddAbilities(const std::vector<Ability>& abilities, const void* source) {
    for (const Ability& ability : abilities)
        for (CharacterStat* stat : PlayerEquipment::StatsOfAbility(ability.id))
            AddFlat(*stat, ability.value, source);
}

}  // namespace

// An id that matches no case leaves the switch and yields the empty span, so the loops in
// AddAbilities and ApplySkill do nothing for it.
std::span<CharacterStat* const> PlayerEquipment::StatsOfAbility(int32_t ability_id) {
    switch (static_cast<StatType>(ability_id)) {
        case StatType::IncreaseLeechLife:
            return kLeech;
        case StatType::IncreaseDamage:
            return kDamage;
        case StatType::IncreaseDef:
            return kDef;
        case StatType::IncreaseCritRate:
            return kCritRate;
        case StatType::IncreaseCritDamage:
            return kCritDamage;
        case StatType::IncreaseCoinEarn:
            return kCoin;
        case StatType::IncreaseAttackSpeed:
            return kSpeed;
        case StatType::Unknown:
            break;
    }
    return {};
}

std::span<CharacterStat* const> PlayerEquipment::AllStats() {
    return kAllStats;
}

// Call it once for each time the record is put on: nothing here looks for an earlier call, so a
// second one would count the weapon twice.
void PlayerEquipment::AddModifiers(const Weapons* record) {
    if (!record) return;
    AddFlat(P::MIN_DAMAGE, static_cast<float>(record->mindmg), record);
    AddFlat(P::MAX_DAMAGE, static_cast<float>(record->maxdmg), record);
    AddAbilities(record->ability, record);
}

void PlayerEquipment::AddModifiers(const Armor* record) {
    if (!record) return;
    AddFlat(P::PHYSIC_DEFENSE, static_cast<float>(record->def), record);
    AddFlat(P::HP, static_cast<float>(record->hp), record);
    AddAbilities(record->ability, record);
}

void PlayerEquipment::AddModifiers(const Shield* record) {
    if (!record) return;
    AddFlat(P::BLOCK_CHANGE, record->block_change, record);
    AddFlat(P::PHYSIC_DEFENSE, static_cast<float>(record->def), record);
    AddAbilities(record->ability, record);
}

void PlayerEquipment::AddModifiers(const Trinket* record) {
    if (!record) return;
    AddAbilities(record->ability, record);
}

// Takes an untyped pointer because only the address is compared, whatever kind of record it is.
// Skill modifiers are added with a null source, so a null record has to stop here before it could
// be matched against them.
void PlayerEquipment::RemoveModifiers(const void* record) {
    if (!record) return;
    for (CharacterStat* stat : kAllStats) stat->RemoveAllModifiersFromSource(record);
}

void PlayerEquipment::ApplySkill(int32_t ability_id, float value) {
    const auto type = static_cast<StatType>(ability_id);
    // A statistic that is itself a fraction (life leech, critical rate and damage, extra gold)
    // takes the points its text names ("1% Increased Crit. Rate": 5% becomes 6%), as items add
    // them; a share of it would be next to nothing, and of the gold share, which starts at none,
    // nothing at all. Damage, defence and attack speed rise by a share.
    const bool fraction =
        type == StatType::IncreaseLeechLife || type == StatType::IncreaseCritRate ||
        type == StatType::IncreaseCritDamage || type == StatType::IncreaseCoinEarn;
    const StatModType kind = fraction ? StatModType::Add : StatModType::PercentMult;
    for (CharacterStat* stat : StatsOfAbility(ability_id)) {
        // The skill's type is its handle, so buying a higher level replaces the older value
        // instead of stacking on it, and item modifiers, typed Unknown, stay. Removal has to come
        // first; after the add it would take the new modifier too.
        stat->RemoveAllModifiersFromSource(type);
        stat->AddModifier(StatModifier(value, kind, type, kSkillOrder, 0, nullptr));
    }
}
