// The equipment panel: the character and settings buttons, the four equipped slots and the
// delete icon.

#include "game/items/equipment/equipment_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"
#include "game/art/art_library.h"
#include "game/items/equipment/slot_marks_layout.h"
#include "game/items/equipment/ui_mid.h"
#include "game/items/inventory/inventory_parts.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"

namespace {

using namespace ScreenLayout;
using InventoryParts::ArtLookup;
using InventoryParts::IconTable;

constexpr float kSlotSize = 1.2f;
constexpr float kSlotY = (kEquipmentBottom + kEquipmentTop) / 2;

// The fitter divides its box by the sprite's pixel size and then the box by that factor, so a
// box of sqrt(drawn side × icon pixels) gives an icon of the art's size the drawn side.
engine::Vector2 SlotFitBox(float drawn, const char* sample_sprite) {
    const auto sample = ArtLibrary::GetSprite(sample_sprite);
    const float pixels = sample ? std::max(sample->rect.width, sample->rect.height) : 0;
    const float side = pixels > 0 ? std::sqrt(drawn * pixels) : drawn;
    return {side, side};
}

engine::Image& MakeSlot(engine::Transform& panel, const char* name, float x,
                        const char* sample_sprite, const char* outline_sprite, SlotMarks& marks) {
    return SlotMarksLayout::MakeSlot(panel, name, {x, kSlotY}, kSlotSize, outline_sprite, marks,
                                     SlotFitBox(kSlotSize * 0.8f, sample_sprite));
}

}  // namespace

UIMid& BuildEquipmentPanel(engine::Transform& canvas) {
    engine::GameObject& panel =
        UIBuild::MakeRect("UIMid", canvas, {0, 0}, {2 * kHalfWidth, 2 * kHalfHeight});
    auto& mid = panel.AddComponent<UIMid>();
    mid.half_width_bag_icon = kSlotSize / 2;
    mid.half_height_bag_icon = kSlotSize / 2;

    // Character and settings stacked at the left, the slots in a row, the delete icon at the right.
    const float button = 0.72f;
    UIBuild::MakeButton("InteractCharInformation", panel.transform(), {-3.95f, kSlotY + 0.42f},
                        {button, button}, ArtLibrary::GetSprite("button_character"),
                        engine::Guarded(&mid, &UIMid::InteractCharInformation));
    UIBuild::MakeButton("InteractSetting", panel.transform(), {-3.95f, kSlotY - 0.42f},
                        {button, button}, ArtLibrary::GetSprite("button_settings"),
                        engine::Guarded(&mid, &UIMid::InteractSetting));
    mid.image_icon_weapons = &MakeSlot(panel.transform(), "SlotWeapons", -2.55f, "weapon_01",
                                       "slot_outline_weapons", mid.weapon_marks);
    mid.image_icon_armor = &MakeSlot(panel.transform(), "SlotArmor", -1.15f, "armor_01",
                                     "slot_outline_armor", mid.armor_marks);
    mid.image_icon_shield = &MakeSlot(panel.transform(), "SlotShield", 0.25f, "shield_01",
                                      "slot_outline_shield", mid.shield_marks);
    mid.image_icon_trinkets = &MakeSlot(panel.transform(), "SlotTrinket", 1.65f, "trinket_01",
                                        "slot_outline_trinket", mid.trinket_marks);
    mid.delete_icon =
        &UIBuild::MakeImage("DeleteIcon", panel.transform(), {3.5f, kSlotY}, {kSlotSize, kSlotSize},
                            ArtLibrary::GetSprite("icon_delete"));

    mid.weapon_icons = IconTable(TabInventoryId::Weapons);
    mid.armor_icons = IconTable(TabInventoryId::Armor);
    mid.shield_icons = IconTable(TabInventoryId::Shield);
    mid.trinket_icons = IconTable(TabInventoryId::Trinket);
    mid.sprites = ArtLookup();
    return mid;
}
