// Icon table lookups.
#include "game/core/icon_tables.h"

#include <cstdio>

// The first entry wins when ids repeat. The result points into the caller's vector, so it must not
// be used after that vector changes or dies.
const std::string* FindIconName(const std::vector<IconEntry>& entries, int32_t id) {
    for (const IconEntry& entry : entries) {
        if (entry.id == id) return &entry.name;
    }
    return nullptr;
}

std::string EquipmentIcon::GetIcon(int32_t level) const {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(level));
    return PrefixName + digits;
}
