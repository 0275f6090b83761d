// A gear's row: what the owned level gives the workshop, what the next costs, and the purchase.
// Every price goes through the currency rules, a price of 0 as well.
#pragma once

#include "game/core/data/upgrade_data.h"
#include "game/items/upgrade_row/upgrade_row.h"

class GearProperty : public UpgradeRow {
  public:
    engine::Ref<engine::Image> img_icon_gear;
    Gear gear_data;

    void Init(const Gear& gear);
    void InteractBuy() override;
    // After the price was paid.
    void OnBuyCompleted();

  private:
    void Refresh();
};
