// A boost row: paying, then the active time and the cool-down on the boost clock.

#include "game/items/boosts/boost_property.h"

#include "engine/core/guard.h"
#include "game/ads/rewards/rewarded_ad_extension.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/events/action_events.h"
#include "game/core/flow/app_manager.h"
#include "game/core/rules/currency.h"
#include "game/core/state/contains.h"
#include "game/core/state/game_state.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/helper_texts.h"
#include "game/core/wallet/wallet.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/boosts/boost_clock.h"
#include "game/items/boosts/boost_enum.h"
#include "game/sound/sound_manager.h"

namespace {

// Sets the shared value the battle reads for this boost: its own value while on, the neutral
// one of a new game while off. False for an id no boost has: nothing is set.
bool SwitchBoost(const BoostData& data, bool on) {
    const SharedValues neutral;
    switch (static_cast<BoostEnum::BoostId>(data.id)) {
        case BoostEnum::BoostId::IncreaseDamage:
            Contains::value_boost_dmg = on ? data.value : neutral.value_boost_dmg;
            return true;
        case BoostEnum::BoostId::IncreaseDef:
            Contains::value_boost_def = on ? data.value : neutral.value_boost_def;
            return true;
        case BoostEnum::BoostId::IncreaseGold:
            Contains::value_boost_gold = on ? data.value : neutral.value_boost_gold;
            return true;
        case BoostEnum::BoostId::IncreaseRateDropGold:
            Contains::value_boost_rate_drop_gold =
                on ? data.value : neutral.value_boost_rate_drop_gold;
            return true;
        case BoostEnum::BoostId::NeverMiss:
            Contains::is_never_miss = on;
            return true;
        default:
            return false;
    }
}

void PostRefresh(int32_t id) {
    ActionExtension::PostActionEvent(ActionEvents::RefreshBoost{id});
}

}  // namespace

void BoostProperty::Init(const BoostData& data) {
    _boost_data = data;
    // Scripts click the buttons by these names.
    const std::string name = BoostName(data.id);
    if (btn_buy) btn_buy->gameObject().name = "InteractBuyBoost_" + name;
    if (btn_free) btn_free->gameObject().name = "InteractFreeBoost_" + name;
    if (labelName) labelName->text = Helper::GetTextNameBoost(data.id);
    if (txt_description_boost)
        txt_description_boost->text = Helper::GetTextDescriptionBoost(
            data.id, data.value, static_cast<float>(data.time_remain));
    const auto currency = static_cast<Currency::CurrencyId>(data.currency_id);
    // Like every price in the game: words for the two that cost no money.
    if (txt_price)
        txt_price->text =
            currency == Currency::CurrencyId::Free  ? std::string(AppLanguages::Text_free)
            : currency == Currency::CurrencyId::Ads ? std::string(AppLanguages::Text_watch_ads)
                                                    : std::to_string(data.price);
    const std::string* icon = AppManager::GetBoostIcon(data.id);
    if (icon_boost) icon_boost->sprite = icon && atlas ? atlas->GetSprite(*icon) : nullptr;
    const std::string* money = AppManager::GetIconCurrency(currency);
    if (icon_currency) icon_currency->sprite = money && atlas ? atlas->GetSprite(*money) : nullptr;
    phase_ = Phase::Available;
    time_left_ = 0;
    is_available = true;
    SetInteractable(true);
}

void BoostProperty::InteractBuy() {
    if (!is_available || !GameManager::Instance) return;
    Wallet::Pay(static_cast<Currency::CurrencyId>(_boost_data.currency_id), _boost_data.price,
                engine::Guarded(this, &BoostProperty::StartBoost));
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void BoostProperty::InteractFreeAds() {
    if (!is_available || !GameManager::Instance) return;
    Wallet::Pay(Currency::CurrencyId::Ads, 0, engine::Guarded(this, &BoostProperty::StartBoost));
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void BoostProperty::InteractFreeAds2() {
    RewardedAdExtension::ShowAdBoost(engine::Guarded(this, &BoostProperty::OnBuyCompleted2));
}

void BoostProperty::OnBuyCompleted2() {
    StartBoost();
}

void BoostProperty::StartBoost() {
    // One run at a time: a reward that arrives while the boost runs or rests buys nothing.
    BoostClock* clock = BoostClock::Instance.get();
    if (!is_available || !GameManager::Instance || !clock) return;
    is_available = false;
    phase_ = Phase::Active;
    SetInteractable(false);
    if (txt_label_time) txt_label_time->text = std::string(AppLanguages::Text_time_remaining);
    // On before the countdown starts: a countdown of 0 ends at once, and must find it on.
    if (SwitchBoost(_boost_data, true)) PostRefresh(_boost_data.id);
    clock->RunTime(static_cast<float>(_boost_data.time_remain),
                   engine::Guarded(this, &BoostProperty::EndActive),
                   engine::Guarded(this, &BoostProperty::ShowCountdown));
}

void BoostProperty::EndActive() {
    phase_ = Phase::Cooling;
    if (txt_label_time) txt_label_time->text = std::string(AppLanguages::Text_available_in);
    // Off before the cool-down starts: one of 0 makes the row available at once.
    if (SwitchBoost(_boost_data, false)) PostRefresh(_boost_data.id);
    if (BoostClock* clock = BoostClock::Instance.get())
        clock->RunTime(static_cast<float>(_boost_data.time_available),
                       engine::Guarded(this, &BoostProperty::EndCooling),
                       engine::Guarded(this, &BoostProperty::ShowCountdown));
}

void BoostProperty::EndCooling() {
    phase_ = Phase::Available;
    time_left_ = 0;
    // Written even while the dialog is closed: no countdown is left to bring them up to date.
    if (txt_label_time) txt_label_time->text.clear();
    if (txt_time) txt_time->text.clear();
    is_available = true;
    SetInteractable(true);
}

void BoostProperty::ShowCountdown(float time) {
    time_left_ = time;
    if (is_enabled && txt_time) txt_time->text = Helper::ConvertToTime(time);
}

void BoostProperty::SetInteractable(bool value) {
    if (btn_buy) btn_buy->interactable = value;
    if (btn_free) btn_free->interactable = value;
}
