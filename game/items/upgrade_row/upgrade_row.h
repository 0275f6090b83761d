// One row of an upgrade list (a hero skill, a piece of gear): its icon, name, "Lv.N", what the
// owned level gives, what the next gives, and the buy button with the price in its currency,
// or the highest level's marker. The skill and gear rows fill it from their own records.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/data/upgrade_data.h"
#include "game/core/rules/currency.h"
#include "game/framework/pools/pool_global.h"
#include "game/kit/dialogs/scroll_list_layout.h"

class UpgradeRow : public engine::Behaviour {
  public:
    // Scene data.
    engine::Ref<engine::Text> txt_lvl, txt_name, txt_description, txt_price, txt_next_value;
    engine::Ref<engine::Image> img_icon_currency;
    engine::Ref<engine::Button> buy_btn;
    engine::Ref<engine::GameObject> transform_unlock;  // shown while a level can be bought
    engine::Ref<engine::GameObject> transform_max;     // shown at the highest level

    int32_t level = 0;  // the level the next upgrade buys: the owned level + 1
    int32_t price = 0;
    float value_ability = 0;           // the value of `level`
    float previous_value_ability = 0;  // the owned value
    Currency::CurrencyId currency_id = Currency::CurrencyId::Free;

    // The buy button.
    virtual void InteractBuy() = 0;

  protected:
    void LoadStep(const UpgradeStep& step);
    // The level line, both value lines, the currency icon and the price.
    void RefreshDisplay(const std::string& description, const std::string& next_value);
    void RefreshBuyState(bool can_buy);
};

// Takes a row from `pool` for every record, puts it at the end of `content`, fills it and shows
// it; a record gets no row when the pool gives none. The list then shows from its top.
template <class Row, class Record>
void FillUpgradeList(engine::RectTransform& content, PoolEnums::PoolGlobalId pool, int32_t count,
                     const Record* (*record_at)(int32_t)) {
    for (int32_t i = 0; i < count; ++i) {
        const Record* record = record_at(i);
        if (!record) continue;
        engine::GameObject* object = PoolGlobalExtension::GetPool(pool, false);
        if (!object) continue;
        Row* row = object->GetComponent<Row>();
        if (!row) continue;
        object->transform().SetParent(&content.transform(), false);
        row->Init(*record);
        object->transform().localScale = {1, 1, 1};
        object->SetActive(true);
    }
    ShowScrollListFromTop(content);
}
