// Crafting a box: what a spent charge asks of the inventory.
#pragma once

class Inventory;

// Asks for a box of the configured craft level in the inventory's current tab. False when the
// tab refuses it (full: it has shown its no-space message; or no current tab); the charge is
// then kept.
bool InstanceCraftItem(Inventory& inventory);
