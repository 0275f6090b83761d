// The tab bar: the current tab's button, the per-tab "count/capacity" texts, and the places
// the slot gears add to each tab.

#include "game/items/inventory/inventory_view.h"

#include <cmath>

#include "game/core/events/action_events.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/core/texts/text_format.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/inventory/inventory.h"
#include "game/sound/sound_manager.h"

namespace {
// The slot gears in the order the tab bar applies them at start.
struct SlotGear {
    int32_t gear_id;
    TabInventoryId tab;
    int32_t* added;
};
const SlotGear kSlotGears[] = {
    {2, TabInventoryId::Armor, &Contains::Inventory_armor_quantity_added},
    {3, TabInventoryId::Shield, &Contains::Inventory_shield_quantity_added},
    {4, TabInventoryId::Trinket, &Contains::Inventory_trinket_quantity_added},
    {5, TabInventoryId::Weapons, &Contains::Inventory_weapon_quantity_added},
};
}  // namespace

void UIInventory::Start() {
    // With no atlas both sprites stay as they were, and the tab buttons are then drawn with
    // whatever those hold.
    if (spriteAtlas) {
        icon_tab_active = spriteAtlas->GetSprite(name_icon_tab_active);
        icon_tab_deactive = spriteAtlas->GetSprite(name_icon_tab_deactive);
    }
    for (TabInventoryId id : {TabInventoryId::Weapons, TabInventoryId::Armor,
                              TabInventoryId::Shield, TabInventoryId::Trinket})
        if (engine::Image* button = ButtonOf(id)) button->sprite = icon_tab_deactive;

    on_refresh_inventory_ =
        ActionExtension::RegisterActionEvent(this, &UIInventory::RefreshInventory);
    on_refresh_gear_ = ActionExtension::RegisterActionEvent(this, &UIInventory::RefreshGear);
    // The handler is called directly here, so the saved gear places count before any event
    // arrives. Each call also redraws its tab's text, and as the table names all four tabs, every
    // count is written at start.
    for (const SlotGear& gear : kSlotGears) RefreshGear({gear.gear_id});

    // Any button already set here is forgotten, so Weapons is marked with no previous button to
    // turn back.
    image_icon_tab = nullptr;
    MarkCurrent(ButtonOf(TabInventoryId::Weapons));
}

void UIInventory::SwitchTab(TabInventoryId id) {
    if (engine::Image* button = ButtonOf(id)) MarkCurrent(button);
}

void UIInventory::InteractTabWeapons() {
    InteractTab(TabInventoryId::Weapons);
}
void UIInventory::InteractTabArmor() {
    InteractTab(TabInventoryId::Armor);
}
void UIInventory::InteractTabShield() {
    InteractTab(TabInventoryId::Shield);
}
void UIInventory::InteractTabTrinket() {
    InteractTab(TabInventoryId::Trinket);
}

// Without an inventory nothing happens, not even the sound. The inventory switches first, so the
// mark never moves to a tab it was not asked to show.
void UIInventory::InteractTab(TabInventoryId id) {
    Inventory* inventory = Inventory::Instance.get();
    if (!inventory) return;
    inventory->SwitchTab(id);
    MarkCurrent(ButtonOf(id));
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void UIInventory::RefreshInventory(const ActionEvents::RefreshInventoryCount& event) {
    RedrawTab(event.tab);
}

// A gear id that is not in the table changes nothing. The value read from the save replaces the
// stored places instead of adding to them, so hearing the same event twice is harmless. A value of
// 2.9 gives 2 places; -3 or NaN fails the range test and gives 0.
void UIInventory::RefreshGear(const ActionEvents::RefreshGear& event) {
    for (const SlotGear& gear : kSlotGears) {
        if (gear.gear_id != event.gear_id) continue;
        // Cut toward zero; a value too large for a count is taken as no extra place.
        const float value = std::trunc(UserData::Instance.GetValueGear(gear.gear_id));
        *gear.added = (value >= 0 && value < 1e6f) ? static_cast<int32_t>(value) : 0;
        // Redrawn only after the new places are stored, so the text is not built from the old
        // ones.
        RedrawTab(gear.tab);
        return;
    }
}

// Both numbers are read from the inventory at this moment; the event only says which tab to
// redraw. A tab without a text is skipped.
void UIInventory::RedrawTab(TabInventoryId id) {
    if (engine::Text* text = TextOf(id))
        text->text =
            TextFormat::Format("{0}/{1}", Inventory::GetCount(id), Inventory::GetCapacity(id));
}

// The old button is dimmed before the new one is lit; in the other order, marking the current
// button again would leave it dimmed. A null button keeps the present mark.
void UIInventory::MarkCurrent(engine::Image* button) {
    if (!button) return;
    if (image_icon_tab) image_icon_tab->sprite = icon_tab_deactive;
    image_icon_tab = button;
    button->sprite = icon_tab_active;
}

// The result is null where the scene has no such button, so callers test it or leave that to
// MarkCurrent. The images must be passed in the order weapons, armor, shield, trinket, as in
// TextOf.
engine::Image* UIInventory::ButtonOf(TabInventoryId id) const {
    return SelectByTab(id, image_icon_weapons.get(), image_icon_armor.get(),
                       image_icon_shield.get(), image_icon_trinket.get());
}

engine::Text* UIInventory::TextOf(TabInventoryId id) const {
    return SelectByTab(id, text_inventory_weapon_space.get(), text_inventory_armor_space.get(),
                       text_inventory_shield_space.get(), text_inventory_trinket_space.get());
}
