// Every crafted box holds an item of the same level, whatever the tab.

#include "game/items/crafting/craft_item.h"

#include "game/core/data/game_config.h"
#include "game/items/inventory/inventory.h"

bool InstanceCraftItem(Inventory& inventory) {
    return inventory.AddBox(GameConfig::Instance.default_item_craft_level);
}
