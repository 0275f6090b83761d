// One tab of the inventory: the kind it holds, the container its nodes are drawn under (hiding
// it hides the tab), the icons of its items by level, and its nodes in creation order.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/core/data/icon_tables.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/items/inventory/inode.h"

struct InventoryTab {
    explicit InventoryTab(TabInventoryId kind) : id(kind) {}

    const TabInventoryId id;
    engine::Ref<engine::GameObject> container;
    EquipmentIcon icons;
    std::vector<engine::Ref<INode>> items;
    std::vector<engine::Ref<INode>> boxes;
};
