// Crafting a box into the current tab: the inventory's side of the craft button.

#include "game/core/data/game_config.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/inventory/inventory.h"

bool Inventory::InstanceCraftItem() {
    const TabInventoryId tab = tab_inventory_id;
    if (tab == TabInventoryId::None || GetCount(tab) >= GetCapacity(tab)) return false;
    // An empty box pool still counts as a craft: the charge is spent, no box appears.
    InstanceBox(GameConfig::Instance.default_item_craft_level, tab, GetFreePosition(tab), false);
    ActionExtension::PostActionEvent(ActionEnums::ActionID::RefreshInventoryCount, tab);
    return true;
}
