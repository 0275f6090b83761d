// Crafting a box: what a spent charge asks of the inventory.
#pragma once

#include <cstdint>

class Inventory;

// The coins a box costs while no charge is ready: the configured price per level times the
// hero's level (at most the largest balance); 0 when none is sold.
int32_t ExtraBoxPrice(int32_t level_process);

// Asks for a box of the configured craft level in the inventory's current tab. False when the
// tab refuses it (full: it has shown its no-space message; or no current tab); the charge is
// then kept.
bool InstanceCraftItem(Inventory& inventory);
