// A coin pack of the shop: coins bought with gems, or a fixed prize for a rewarded advertisement.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/shop_data.h"

class CoinPack : public engine::Behaviour {
  public:
    // Scene data.
    engine::Ref<engine::Text> label_name;
    engine::Ref<engine::Text> label_price;
    engine::Ref<engine::Text> description_sale;
    engine::Ref<engine::GameObject> transform_sale_cover;
    engine::Ref<engine::Button> button_buy;
    CoinData coin_data;
    // What each button pays, and the advertisement button with its price.
    engine::Ref<engine::Text> label_pays;
    engine::Ref<engine::Button> button_ad;
    engine::Ref<engine::Text> label_ad_price;
    engine::Ref<engine::Text> label_ad_pays;

    void Init();
    void RefreshEarn();
    // Gems for coins; a player short of gems reads why and keeps what they had.
    void InteractBuy();
    // A rewarded video for coins, while the shop's hour has one left.
    void InteractBuy2();
    // The video button's count of the shop's videos left this hour.
    void ShowVideosLeft();
};
