// The equipment panel: slot hit tests, what each slot shows, and its two dialog buttons.
#include "game/items/equipment/ui_mid.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "game/core/motion/helper_motion.h"
#include "game/core/save/user_data.h"
#include "game/framework/animation/fit_image_render.h"
#include "game/kit/dialogs/dialog.h"

namespace {
// An unset image gives the zero vector instead of being dereferenced.
engine::Vector3 PositionOf(const engine::Ref<engine::Image>& image) {
    return image ? image->transform().position() : engine::Vector3{};
}

// Overlapping slots answer in this order.
constexpr TabInventoryId kTestOrder[] = {TabInventoryId::Armor, TabInventoryId::Trinket,
                                         TabInventoryId::Shield, TabInventoryId::Weapons};
}  // namespace

// Passing each stored level back through SetEquipment leaves the stored value as it was but brings
// the marks and icons in line with it. The places are recorded once, here, so the hit tests do not
// follow a slot that moves later.
void UIMid::Awake() {
    for (TabInventoryId id : kTestOrder) SetEquipment(id, GetLevelEquipment(id));
    position_bag_armor_icon = PositionOf(image_icon_armor);
    position_bag_trinkets_icon = PositionOf(image_icon_trinkets);
    position_bag_shield_icon = PositionOf(image_icon_shield);
    position_bag_weapons_icon = PositionOf(image_icon_weapons);
    position_delete_icon = PositionOf(delete_icon);
}

engine::Vector3 UIMid::GetBagPosition(TabInventoryId id) const {
    switch (id) {
        case TabInventoryId::Weapons:
            return position_bag_weapons_icon;
        case TabInventoryId::Armor:
            return position_bag_armor_icon;
        case TabInventoryId::Shield:
            return position_bag_shield_icon;
        case TabInventoryId::Trinket:
            return position_bag_trinkets_icon;
        case TabInventoryId::None:
            break;
    }
    return engine::Vector3::zero();
}

// The bounds are strict and z is ignored. With a half width of 0.5 and a centre at x = 2, a point
// at 2.4 is inside and one at 2.5 is not.
bool UIMid::IsInside(engine::Vector3 centre, engine::Vector3 p) const {
    return std::fabs(p.x - centre.x) < half_width_bag_icon &&
           std::fabs(p.y - centre.y) < half_height_bag_icon;
}

// The first slot in kTestOrder that contains the point wins, so where Armor and Weapons overlap
// the answer is Armor.
TabInventoryId UIMid::GetBagInventoryId(engine::Vector3 p) const {
    for (TabInventoryId id : kTestOrder)
        if (IsInside(GetBagPosition(id), p)) return id;
    return TabInventoryId::None;
}

bool UIMid::IsTouchBagEquipment(engine::Vector3 p) const {
    return GetBagInventoryId(p) != TabInventoryId::None;
}

// Tests one slot alone, so it can be true where GetBagInventoryId names an overlapping slot that
// comes earlier. None is ruled out first because GetBagPosition answers it with the origin, which
// a point near the origin would hit.
bool UIMid::IsTouchBagEquipment(TabInventoryId id, engine::Vector3 p) const {
    return id != TabInventoryId::None && IsInside(GetBagPosition(id), p);
}

// The delete icon is tested with the same half sizes as the slots.
bool UIMid::IsTouchDeleteItem(engine::Vector3 p) const {
    return IsInside(position_delete_icon, p);
}

// A kind without a stored level reads as 0, the same as an empty slot.
int32_t UIMid::GetLevelEquipment(TabInventoryId id) const {
    const int32_t* level = UserData::Instance.GetEquippedCharLevel(id);
    return level ? *level : 0;
}

// SelectByTab takes its choices in the order weapons, armor, shield, trinkets, which is not the
// order of kTestOrder. The four lookups here must keep to it, or a slot would show another kind's
// item.
engine::Image* UIMid::SlotImage(TabInventoryId id) const {
    return SelectByTab(id, image_icon_weapons.get(), image_icon_armor.get(),
                       image_icon_shield.get(), image_icon_trinkets.get());
}

const SlotMarks* UIMid::Marks(TabInventoryId id) const {
    return SelectByTab(id, &weapon_marks, &armor_marks, &shield_marks, &trinket_marks);
}

SlotMarks* UIMid::Marks(TabInventoryId id) {
    return SelectByTab(id, &weapon_marks, &armor_marks, &shield_marks, &trinket_marks);
}

const EquipmentIcon* UIMid::SlotIcons(TabInventoryId id) const {
    return SelectByTab(id, &weapon_icons, &armor_icons, &shield_icons, &trinket_icons);
}

// The stored level is written first and does not depend on the scene: a slot with no image still
// records what is worn. Level 0 empties the slot. Nothing here writes the save file, so that is
// left to the caller.
void UIMid::SetEquipment(TabInventoryId id, int32_t level) {
    int32_t* stored = UserData::Instance.GetEquippedCharLevel(id);
    if (!stored) return;
    *stored = level;
    if (SlotMarks* marks = Marks(id)) marks->ShowWorn(level);
    engine::Image* image = SlotImage(id);
    if (!image) return;
    if (level == 0) {
        image->gameObject().SetActive(false);
        return;
    }
    image->gameObject().SetActive(true);
    // An image was found for this id, so it is one of the four kinds and has an icon table as
    // well.
    image->sprite = ItemSprite(sprites, *SlotIcons(id), level);
    Helper::FxPutNode(image->transform());
    // The fit comes after the new sprite is set, so that it works on this item's sprite and not on
    // the previous one.
    if (auto* fit = image->gameObject().GetComponent<FitImageRender>()) fit->Fit();
}

// Every slot is set on each call, so the previous glow needs no separate clearing. None equals no
// id in the list and turns all four off.
void UIMid::HighlightSlotFor(TabInventoryId held) {
    for (TabInventoryId id : kTestOrder)
        if (SlotMarks* marks = Marks(id)) marks->SetHighlighted(id == held);
}

void UIMid::InteractCharInformation() {
    DialogExtension::ToggleDialog(DialogEnum::DialogId::CharInfor);
}

void UIMid::InteractSetting() {
    DialogExtension::ToggleDialog(DialogEnum::DialogId::Setting);
}
