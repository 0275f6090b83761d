// The tab bar above the inventory: four tab buttons, the current one drawn active, and per
// tab its node count against its capacity. It also turns the slot gears into extra places.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/subscription.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/core/events/action_events.h"

class UIInventory : public engine::Behaviour {
  public:
    // Scene data.
    std::string name_icon_tab_active;
    std::string name_icon_tab_deactive;
    std::shared_ptr<engine::SpriteAtlas> spriteAtlas;
    engine::Ref<engine::Image> image_icon_armor;
    engine::Ref<engine::Image> image_icon_weapons;
    engine::Ref<engine::Image> image_icon_shield;
    engine::Ref<engine::Image> image_icon_trinket;
    engine::Ref<engine::Text> text_inventory_weapon_space;
    engine::Ref<engine::Text> text_inventory_armor_space;
    engine::Ref<engine::Text> text_inventory_shield_space;
    engine::Ref<engine::Text> text_inventory_trinket_space;

    engine::Ref<engine::Image> image_icon_tab;
    std::shared_ptr<engine::Sprite> icon_tab_active;
    std::shared_ptr<engine::Sprite> icon_tab_deactive;

    // Marks the tab's button as current; the inventory itself is not switched.
    void SwitchTab(TabInventoryId id);
    void InteractTabWeapons();
    void InteractTabArmor();
    void InteractTabShield();
    void InteractTabTrinket();

    // Handler of RefreshInventoryCount (a TabInventoryId).
    void RefreshInventory(const ActionEvents::RefreshInventoryCount& event);
    // Handler of RefreshGear (an int32_t gear id): the slot gears add places to their tab.
    void RefreshGear(const ActionEvents::RefreshGear& event);

  protected:
    void Start() override;

  private:
    engine::Image* ButtonOf(TabInventoryId id) const;
    engine::Text* TextOf(TabInventoryId id) const;
    void MarkCurrent(engine::Image* button);
    void InteractTab(TabInventoryId id);
    void RedrawTab(TabInventoryId id);
    engine::Subscription on_refresh_inventory_, on_refresh_gear_;
};
