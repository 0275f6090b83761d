// A gem pack of the shop: gems for a watched advertisement, or a fixed prize for a rewarded one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/shop_data.h"

class DiamondPack : public engine::Behaviour {
  public:
    // Scene data.
    engine::Ref<engine::Text> label_name;
    engine::Ref<engine::Text> label_price;
    engine::Ref<engine::Text> description_sale;
    engine::Ref<engine::GameObject> transform_sale_cover;
    engine::Ref<engine::Button> button_buy;
    DiamondData diamond_data;
    // The gems the pack gives, what each button pays, and the advertisement button.
    engine::Ref<engine::Text> label_amount;
    engine::Ref<engine::Text> label_pays;
    engine::Ref<engine::Button> button_ad;
    engine::Ref<engine::Text> label_ad_price;
    engine::Ref<engine::Text> label_ad_pays;

    void Init();
    void RefreshPrice();
    // Both buttons are videos, while the shop's hour has one left.
    void InteractBuy();
    void InteractBuy2();
    // Both buttons' count of the shop's videos left this hour.
    void ShowVideosLeft();

  private:
    void OnWatched();
};
