// Which sprite shows a currency, skill, gear, boost or item level: tables of sprite names
// that the views resolve in their atlas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One row of an icon table: the id it is for and the sprite's name.
struct IconEntry {
    int32_t id = 0;
    std::string name;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
    }
};

// The sprite name of the first entry for `id`; none when no entry lists it.
const std::string* FindIconName(const std::vector<IconEntry>& entries, int32_t id);

struct CurrencyIcon {
    using CurrencyIconProperty = IconEntry;
    std::vector<CurrencyIconProperty> _currencyIconProperties;
    const std::string* GetIcon(int32_t id) const {
        return FindIconName(_currencyIconProperties, id);
    }
};

struct SkillImage {
    using SkillIcon = IconEntry;
    std::vector<SkillIcon> skill_icons;
    const std::string* GetIcon(int32_t id) const { return FindIconName(skill_icons, id); }
};

struct GearImage {
    using GearIcon = IconEntry;
    std::vector<GearIcon> gear_icons;
    const std::string* GetIcon(int32_t id) const { return FindIconName(gear_icons, id); }
};

struct BoostImage {
    using BoostImageProperty = IconEntry;
    std::vector<BoostImageProperty> boost_image;
    const std::string* GetIcon(int32_t id) const { return FindIconName(boost_image, id); }
};

// Item sprites are named by a prefix per kind and the level in at least two digits.
struct EquipmentIcon {
    int32_t id = 0;  // the TabInventoryId of the kind
    std::string PrefixName;

    // "weapon_" and 7 give "weapon_07"; 123 gives "weapon_123".
    std::string GetIcon(int32_t level) const;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("PrefixName", PrefixName);
    }
};
