// The equipment panel beside the inventory: one slot per kind showing what is worn, the delete
// icon, and the character and settings buttons; answers the slot and delete hit tests.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/core/data/icon_tables.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/items/equipment/item_icons.h"
#include "game/items/equipment/slot_marks.h"

class UIMid : public engine::Behaviour {
  public:
    // Scene data.
    float half_width_bag_icon = 0.5f;
    float half_height_bag_icon = 0.5f;
    engine::Ref<engine::Image> image_icon_armor;
    engine::Ref<engine::Image> image_icon_shield;
    engine::Ref<engine::Image> image_icon_trinkets;
    engine::Ref<engine::Image> image_icon_weapons;
    engine::Ref<engine::Image> delete_icon;
    SlotMarks weapon_marks;
    SlotMarks armor_marks;
    SlotMarks shield_marks;
    SlotMarks trinket_marks;
    EquipmentIcon weapon_icons;
    EquipmentIcon armor_icons;
    EquipmentIcon shield_icons;
    EquipmentIcon trinket_icons;
    SpriteLookup sprites;

    // Recorded once at start.
    engine::Vector3 position_bag_weapons_icon;
    engine::Vector3 position_bag_armor_icon;
    engine::Vector3 position_bag_shield_icon;
    engine::Vector3 position_bag_trinkets_icon;
    engine::Vector3 position_delete_icon;

    engine::Vector3 GetBagPosition(TabInventoryId id) const;
    engine::Vector3 GetDeletePosition() const { return position_delete_icon; }
    TabInventoryId GetBagInventoryId(engine::Vector3 p) const;
    bool IsTouchBagEquipment(engine::Vector3 p) const;
    bool IsTouchBagEquipment(TabInventoryId id, engine::Vector3 p) const;
    bool IsTouchDeleteItem(engine::Vector3 p) const;
    int32_t GetLevelEquipment(TabInventoryId id) const;
    void SetEquipment(TabInventoryId id, int32_t level);
    // The slot of the held item's kind glows, the others do not; None: no item is held.
    void HighlightSlotFor(TabInventoryId held);
    const SlotMarks* Marks(TabInventoryId id) const;
    SlotMarks* Marks(TabInventoryId id);

    // Buttons.
    void InteractCharInformation();
    void InteractSetting();

  protected:
    void Awake() override;

  private:
    bool IsInside(engine::Vector3 centre, engine::Vector3 p) const;
    engine::Image* SlotImage(TabInventoryId id) const;
    const EquipmentIcon* SlotIcons(TabInventoryId id) const;
};
