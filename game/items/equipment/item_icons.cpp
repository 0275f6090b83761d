// Item sprites by level through the scene's art lookup.
#include "game/items/equipment/item_icons.h"

std::shared_ptr<engine::Sprite> ItemSprite(const SpriteLookup& lookup, const EquipmentIcon& table,
                                           int32_t level) {
    if (!lookup) return nullptr;
    return lookup(table.GetIcon(level));
}
