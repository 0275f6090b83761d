// The inventory's part of the battle screen: the panel backdrops, the equipment panel, the tab
// bar, the placement region with its four tab containers, and the node templates and pools.
#pragma once

#include "engine/core/game_object.h"

class InventoryTouch;

// Builds under the screen's canvas; its world pieces go beside the canvas. The touch handed back
// knows the inventory and the tab bar.
InventoryTouch& BuildInventory(engine::Transform& canvas);

// The item node and box templates; done by BuildInventory too, so calling it is optional.
void RegisterInventoryTemplates();
