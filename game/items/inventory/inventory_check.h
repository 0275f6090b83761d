// What must hold of the inventory whenever no move is under way (`run --check-invariants`):
// each tab's count is its nodes, every node is an entry of the saved lists and every entry
// that can be shown is a node.
#pragma once

#include <string>

// True outside the battle, and in it when no node is held, flying or growing from a merge:
// during a move the save already holds its outcome while the nodes still travel.
bool IsInventoryAtRest();
// Empty when all holds, else the first thing that does not, naming the tab.
std::string CheckInventory();
