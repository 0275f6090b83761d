// The bottom bar of the main screen: the craft button with its charges, built up one at a
// time on a cooldown, and the buttons of the shop, gears, skills and boost dialogs.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/events/action_events.h"
#include "game/items/crafting/buy_dots.h"

class UIBottom : public engine::Behaviour {
  public:
    // Scene data.
    engine::Ref<engine::Text> text_number_craft_item;
    engine::Ref<engine::Image> image_craft_process;
    // In the count's place while no charge is ready: what a box costs in coins now.
    engine::Ref<engine::GameObject> transform_box_price;
    engine::Ref<engine::Text> text_box_price;
    // Each dialog button's dot: something there can be bought now.
    engine::Ref<engine::Image> dot_shop, dot_gears, dot_skills, dot_boosts;

    float time_craft = 0;
    float max_time_craft = 0;
    int32_t number_item_craft = 0;
    int32_t max_item_craft = 0;
    bool is_ready = false;

    // Spends a charge on a box; with none ready, buys one for the coin price (ExtraBoxPrice)
    // when the coins are there, else says when the next charge comes and what a box costs.
    void InteractCraftItem();
    void InteractShop();
    void InteractGears();
    void InteractSkills();
    void InteractBoost();

    // What the dots show, as last looked at.
    const BuyDots& buy_dots() const { return buy_dots_; }

    bool IsHaveItemCraftAvailable() const { return number_item_craft > 0; }
    engine::Vector3 GetPositionCraftBox() const;

    // Handler of RefreshGear: only the cooldown gear concerns the bar.
    void RefreshGear(const ActionEvents::RefreshGear& event);

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    void ShowCharges();
    int32_t OfferedBoxPrice() const;
    void ApplyCooldownGear();
    void ShowBuyDots();

    BuyDots buy_dots_;
    int32_t shown_box_price_ = -1;  // the price the button shows; -1 while it shows the count
    engine::Subscription on_refresh_gear_;
};
