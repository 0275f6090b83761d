// The merge-all buttons, one at the right end of each tab's button in the tab bar.
#pragma once

class MergeAll;
class UIInventory;
class Inventory;
class InventoryTouch;

MergeAll& BuildMergeAll(UIInventory& tab_bar, Inventory& inventory, InventoryTouch& touch);
