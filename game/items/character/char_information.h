// The character dialog: the hero's four worn items and his statistics as they are when it opens.
// It is not redrawn while open; the next opening shows the new values.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/icon_tables.h"
#include "game/items/equipment/item_icons.h"
#include "game/items/equipment/slot_marks.h"
#include "game/kit/dialogs/dialog_base.h"

class CharInformation : public DialogBase {
  public:
    // Scene data.
    engine::Ref<engine::Image> armor;
    engine::Ref<engine::Image> shield;
    engine::Ref<engine::Image> weapon;
    engine::Ref<engine::Image> trinket;
    SlotMarks armor_marks;
    SlotMarks shield_marks;
    SlotMarks weapon_marks;
    SlotMarks trinket_marks;
    engine::Ref<engine::Text> txt_dmg;
    engine::Ref<engine::Text> txt_def;
    engine::Ref<engine::Text> txt_block_change;
    engine::Ref<engine::Text> txt_crit_rate;
    engine::Ref<engine::Text> txt_crit_damage;
    engine::Ref<engine::Text> txt_spd;
    engine::Ref<engine::Text> txt_leech_life;
    engine::Ref<engine::Text> txt_hp;
    EquipmentIcon armor_icon;
    EquipmentIcon shield_icon;
    EquipmentIcon weapon_icon;
    EquipmentIcon trinket_icon;
    SpriteLookup sprites;

    // Opens and fills the dialog; without a hero it closes again once the items are shown.
    void Enable() override;

  private:
    void ShowEquipment();
    void ShowStats();
};
