// Every crafted box holds an item of the same level, whatever the tab.

#include "game/items/crafting/craft_item.h"

#include <algorithm>
#include <limits>

#include "game/core/data/game_config.h"
#include "game/items/inventory/inventory.h"

bool InstanceCraftItem(Inventory& inventory) {
    return inventory.AddBox(GameConfig::Instance.default_item_craft_level);
}

int32_t ExtraBoxPrice(int32_t level_process) {
    const int64_t price = int64_t{GameConfig::Instance.box_coin_price_per_level} *
                          std::max<int64_t>(1, level_process);
    return static_cast<int32_t>(std::clamp<int64_t>(price, 0, std::numeric_limits<int32_t>::max()));
}
