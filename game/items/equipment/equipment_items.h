// The four item kinds of the inventory: each carries the data record of its level and answers
// the stats that record gives.
#pragma once

#include "game/core/data/equipment_data.h"
#include "game/items/inventory/inode.h"

// Four inventory item kinds share one pattern: Init stores a pointer to the record of a level, and
// the stat methods read straight from that record. Before Init, or when no record was found,
// numbers answer 0 and abilities answer null. Stats a kind does not override keep the answer of
// INode.
class EWeapons final : public INode {
  public:
    const Weapons* data = nullptr;

    void Init(int32_t level) override;
    int32_t GetMinDamage() const override { return data ? data->mindmg : 0; }
    int32_t GetMaxDamage() const override { return data ? data->maxdmg : 0; }
    // The pointer leads into the record itself, so callers must test for null and must not keep it
    // past the next Init.
    const std::vector<Ability>* GetAbility() const override {
        return data ? &data->ability : nullptr;
    }
    void ReturnToPools() override;
};

class EArmor final : public INode {
  public:
    // The record is only referred to; nothing in this class frees it.
    const Armor* data = nullptr;

    void Init(int32_t level) override;
    int32_t GetDef() const override { return data ? data->def : 0; }
    int32_t GetHp() const override { return data ? data->hp : 0; }
    const std::vector<Ability>* GetAbility() const override {
        return data ? &data->ability : nullptr;
    }
    void ReturnToPools() override;
};

// Shares defence with armour but adds a block chance in place of health.
class EShield final : public INode {
  public:
    const Shield* data = nullptr;

    void Init(int32_t level) override;
    int32_t GetDef() const override { return data ? data->def : 0; }
    float GetBlockChange() const override { return data ? data->block_change : 0; }
    const std::vector<Ability>* GetAbility() const override {
        return data ? &data->ability : nullptr;
    }
    void ReturnToPools() override;
};

// Overrides no numeric stat: a trinket contributes through its abilities alone.
class ETrinket final : public INode {
  public:
    const Trinket* data = nullptr;

    void Init(int32_t level) override;
    const std::vector<Ability>* GetAbility() const override {
        return data ? &data->ability : nullptr;
    }
    void ReturnToPools() override;
};
