// The four equipment kinds: inventory tabs, equipment slots and the item tables they use.
#pragma once

#include <cstdint>

enum class TabInventoryId : int32_t { None = 0, Weapons = 1, Armor = 2, Shield = 3, Trinket = 4 };
