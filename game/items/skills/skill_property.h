// A hero skill's row: what the owned level gives, what the next costs, and the purchase. A
// level priced 0 is granted for watching a rewarded advertisement, whatever its currency.
#pragma once

#include "game/core/data/upgrade_data.h"
#include "game/items/upgrade_row/upgrade_row.h"

class SkillProperty : public UpgradeRow {
  public:
    engine::Ref<engine::Image> img_icon_skill;
    Skill skill;

    void Init(const Skill& skill);
    void InteractBuy() override;
    // After the price was paid.
    void OnBuyCompleted();
    // After the advertisement shown for this row earned its reward.
    void OnBuyCompleted2();

  private:
    void Grant();
    void Refresh();
};
