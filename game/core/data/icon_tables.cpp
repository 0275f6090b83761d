// Icon table lookups.
#include "game/core/data/icon_tables.h"

#include "game/core/texts/text_format.h"

const std::string* FindIconName(const std::vector<IconEntry>& entries, int32_t id) {
    for (const IconEntry& entry : entries) {
        if (entry.id == id) return &entry.name;
    }
    return nullptr;
}

std::string EquipmentIcon::GetIcon(int32_t level) const {
    // The same two-digit rule as every other "{1:00}" text, sign included.
    return TextFormat::Format("{0}{1:00}", PrefixName, level);
}
