// The four equipment kinds: inventory tabs, equipment slots and the item tables they use.
#pragma once

#include <cstdint>

enum class TabInventoryId : int32_t { None = 0, Weapons = 1, Armor = 2, Shield = 3, Trinket = 4 };

// Picks the one of four per-tab things that belongs to `id`; null for `None` or an unknown id.
template <class T>
constexpr T* SelectByTab(TabInventoryId id, T* weapons, T* armor, T* shield, T* trinket) {
    switch (id) {
        case TabInventoryId::Weapons:
            return weapons;
        case TabInventoryId::Armor:
            return armor;
        case TabInventoryId::Shield:
            return shield;
        case TabInventoryId::Trinket:
            return trinket;
        default:
            return nullptr;
    }
}

// The four real tabs, in the order dumps and checks list them.
inline constexpr TabInventoryId kInventoryTabs[] = {TabInventoryId::Weapons, TabInventoryId::Armor,
                                                    TabInventoryId::Shield,
                                                    TabInventoryId::Trinket};

// The tab's name in dumps and checks.
constexpr const char* TabName(TabInventoryId id) {
    const char* name = SelectByTab(id, "Weapons", "Armor", "Shield", "Trinket");
    return name ? name : "None";
}
