// What every upgrade row shows, whichever record fills it.

#include "game/items/upgrade_row/upgrade_row.h"

#include "game/art/art_library.h"
#include "game/core/flow/app_manager.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"

// Copies the step for sale into the row but draws nothing; RefreshDisplay has to follow before the
// new price and currency show.
void UpgradeRow::LoadStep(const UpgradeStep& step) {
    price = step.price;
    value_ability = step.value;
    currency_id = static_cast<Currency::CurrencyId>(step.currency_id);
}

void UpgradeRow::RefreshDisplay(const std::string& description, const std::string& next_value) {
    // level is the one for sale, so a row with level 4 shows the owned level, 3.
    if (txt_lvl) txt_lvl->text = TextFormat::Format(AppLanguages::Text_lvl, level - 1);
    if (txt_description) txt_description->text = description;
    if (txt_next_value) txt_next_value->text = next_value;
    if (engine::Image* icon = img_icon_currency.get()) {
        const std::string* name = AppManager::GetIconCurrency(currency_id);
        icon->sprite = name ? ArtLibrary::GetSprite(*name) : nullptr;
        // A currency without a sprite hides the icon's object; a later one with a sprite shows it
        // again.
        icon->gameObject().SetActive(icon->sprite != nullptr);
    }
    if (engine::Text* text = txt_price.get()) {
        // Free and Ads show words; any other currency shows the number, so a price of 250 reads
        // "250".
        switch (currency_id) {
            case Currency::CurrencyId::Free:
                text->text = AppLanguages::Text_free;
                break;
            case Currency::CurrencyId::Ads:
                text->text = AppLanguages::Text_watch_ads;
                break;
            default:
                text->text = std::to_string(price);
                break;
        }
    }
}

void UpgradeRow::RefreshBuyState(bool can_buy) {
    if (buy_btn) buy_btn->interactable = can_buy;
    // The unlock marker has to equal can_buy and the max marker its opposite, hence != here and ==
    // below.
    if (transform_unlock && transform_unlock->activeSelf() != can_buy)
        transform_unlock->SetActive(can_buy);
    if (transform_max && transform_max->activeSelf() == can_buy) transform_max->SetActive(!can_buy);
}
