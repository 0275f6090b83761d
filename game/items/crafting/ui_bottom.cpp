// The bottom bar: craft charges on a cooldown, the craft button, and the dialog buttons.

#include "game/items/crafting/ui_bottom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/core/data/game_config.h"
#include "game/core/events/action_events.h"
#include "game/core/rules/currency.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/core/wallet/wallet.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/crafting/craft_item.h"
#include "game/items/gear/gear_enum.h"
#include "game/items/inventory/inventory.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/messages/message_extension.h"
#include "game/sound/sound_manager.h"

namespace {
constexpr auto kCooldownGear = static_cast<int32_t>(GearEnum::GearId::DecreaseCraftCoolDown);
}

void UIBottom::Start() {
    time_craft = max_time_craft = GameConfig::Instance.max_time_craft;
    number_item_craft = 0;
    max_item_craft = GameConfig::Instance.maximum_item_craft;
    is_ready = true;
    ShowCharges();
    on_refresh_gear_ = ActionExtension::RegisterActionEvent(this, &UIBottom::RefreshGear);
    ApplyCooldownGear();
}

void UIBottom::LateUpdate() {
    ShowBuyDots();
    // The offer follows the level and the purse; its text is written only when it changes.
    if (number_item_craft <= 0 && OfferedBoxPrice() != shown_box_price_) ShowCharges();
    if (!is_ready) return;
    time_craft -= engine::Time::deltaTime();
    if (image_craft_process)
        image_craft_process->fillAmount =
            max_time_craft > 0 ? std::clamp(time_craft / max_time_craft, 0.0f, 1.0f) : 0.0f;
    if (time_craft >= 0) return;
    // The overshoot is dropped: each charge takes a whole cooldown.
    time_craft = max_time_craft;
    ++number_item_craft;
    if (number_item_craft >= max_item_craft) is_ready = false;
    ShowCharges();
}

void UIBottom::RefreshGear(const ActionEvents::RefreshGear& event) {
    if (event.gear_id == kCooldownGear) ApplyCooldownGear();
}

void UIBottom::ApplyCooldownGear() {
    const float configured = GameConfig::Instance.max_time_craft;
    Contains::time_craft_reduced = configured * UserData::Instance.GetValueGear(kCooldownGear);
    // A reduction past the whole cooldown would make it negative; it bottoms out at none.
    max_time_craft = std::max(0.0f, configured - Contains::time_craft_reduced);
    if (time_craft > max_time_craft) time_craft = max_time_craft;
}

void UIBottom::InteractCraftItem() {
    const int32_t price = ExtraBoxPrice(UserData::Instance.level_process);
    if (number_item_craft <= 0 && price > 0 &&
        Wallet::CanPayNow(Currency::CurrencyId::Coins, price)) {
        // The box first: a full tab refuses it, and then nothing is paid.
        if (Inventory* inventory = Inventory::Instance.get();
            inventory && InstanceCraftItem(*inventory)) {
            Wallet::Pay(Currency::CurrencyId::Coins, price);
            SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Craft_item);
        }
    } else if (number_item_craft <= 0) {
        // The refusal, then when it ends: the next charge, in whole seconds; and the coins a
        // box costs now.
        const int32_t seconds = std::max(1, static_cast<int32_t>(std::ceil(time_craft)));
        std::string message = std::string(AppLanguages::Text_not_have_item) + "\n" +
                              TextFormat::Format(AppLanguages::Text_next_box_in, seconds);
        if (price > 0)
            message += "\n" + TextFormat::Format(AppLanguages::Text_box_for_coins,
                                                 TextFormat::Grouped(price));
        MessageExtension::DisplayMessage(message);
    } else if (Inventory* inventory = Inventory::Instance.get();
               inventory && InstanceCraftItem(*inventory)) {
        --number_item_craft;
        is_ready = true;
        ShowCharges();
        SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Craft_item);
    }
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void UIBottom::InteractShop() {
    DialogExtension::ToggleDialog(DialogEnum::DialogId::Shop);
}
void UIBottom::InteractGears() {
    DialogExtension::ToggleDialog(DialogEnum::DialogId::Gears);
}
void UIBottom::InteractSkills() {
    DialogExtension::ToggleDialog(DialogEnum::DialogId::Skills);
}
void UIBottom::InteractBoost() {
    DialogExtension::ToggleDialog(DialogEnum::DialogId::Boost);
}

// Without the shade image the answer is the zero vector.
engine::Vector3 UIBottom::GetPositionCraftBox() const {
    return image_craft_process ? image_craft_process->transform().position() : engine::Vector3{};
}

void UIBottom::ShowCharges() {
    if (text_number_craft_item)
        text_number_craft_item->text =
            TextFormat::Format("{0}/{1}", number_item_craft, max_item_craft);
    const int32_t price = number_item_craft <= 0 ? OfferedBoxPrice() : -1;
    const bool priced = price >= 0;
    if (text_number_craft_item) text_number_craft_item->gameObject().SetActive(!priced);
    if (transform_box_price) transform_box_price->SetActive(priced);
    if (text_box_price && priced) text_box_price->text = TextFormat::Grouped(price);
    shown_box_price_ = price;
}

// The count gives way to a box's price only while the purse can pay it: a price the player
// cannot pay would only hide how many boxes are coming.
int32_t UIBottom::OfferedBoxPrice() const {
    const int32_t price = ExtraBoxPrice(UserData::Instance.level_process);
    return price > 0 && Wallet::CanPayNow(Currency::CurrencyId::Coins, price) ? price : -1;
}

void UIBottom::ShowBuyDots() {
    const BuyDots dots = FindBuyDots();
    if (dots == buy_dots_) return;  // the dots start hidden, as a default BuyDots says
    buy_dots_ = dots;
    const auto show = [](const engine::Ref<engine::Image>& dot, bool shown) {
        if (dot) dot->gameObject().SetActive(shown);
    };
    show(dot_shop, dots.shop);
    show(dot_gears, dots.gears);
    show(dot_skills, dots.skills);
    show(dot_boosts, dots.boosts);
}
