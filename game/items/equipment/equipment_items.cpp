// The four item kinds: their records and icons by level, and the pool each returns to.
#include "game/items/equipment/equipment_items.h"

#include "engine/core/game_object.h"
#include "game/core/flow/app_manager.h"
#include "game/framework/pools/pool_global.h"
#include "game/items/inventory/inventory.h"

namespace {
using PoolId = PoolEnums::PoolGlobalId;

// May be null, so each Init tests it and then leaves the icon as it was.
Inventory* Owner() {
    return Inventory::InstanceAwake();
}
}  // namespace

// The base is initialised first, then the level picks both the record and the icon. The other
// three kinds follow the same steps with their own tables.
void EWeapons::Init(int32_t lvl) {
    INode::Init(lvl);
    data = AppManager::GetDataWeapons(lvl);
    if (Inventory* inventory = Owner()) SetIcon(inventory->GetWeaponIcon(lvl));
}

// The pool id has to match the class, or a later request for another kind would receive this
// object.
void EWeapons::ReturnToPools() {
    PoolGlobalExtension::SetPool(PoolId::WeaponIcon, &gameObject());
}

void EArmor::Init(int32_t lvl) {
    INode::Init(lvl);
    data = AppManager::GetDataArmor(lvl);
    if (Inventory* inventory = Owner()) SetIcon(inventory->GetArmorIcon(lvl));
}

// Hands over the whole game object, not just this component.
void EArmor::ReturnToPools() {
    PoolGlobalExtension::SetPool(PoolId::ArmorIcon, &gameObject());
}

void EShield::Init(int32_t lvl) {
    INode::Init(lvl);
    data = AppManager::GetShieldData(lvl);
    if (Inventory* inventory = Owner()) SetIcon(inventory->GetShieldIcon(lvl));
}

void EShield::ReturnToPools() {
    PoolGlobalExtension::SetPool(PoolId::ShieldIcon, &gameObject());
}

// Calling Init again on a reused object replaces the former level's record.
void ETrinket::Init(int32_t lvl) {
    INode::Init(lvl);
    data = AppManager::GetTrinketData(lvl);
    if (Inventory* inventory = Owner()) SetIcon(inventory->GetTrinketIcon(lvl));
}

void ETrinket::ReturnToPools() {
    PoolGlobalExtension::SetPool(PoolId::TrinketIcon, &gameObject());
}
