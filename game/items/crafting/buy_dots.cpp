// The bottom bar's buy dots.

#include "game/items/crafting/buy_dots.h"

#include "game/core/flow/app_manager.h"
#include "game/core/rules/currency.h"
#include "game/core/save/user_data.h"
#include "game/items/boosts/boost.h"
#include "game/items/boosts/boost_property.h"
#include "game/kit/dialogs/dialog.h"

namespace {

using CurrencyId = Currency::CurrencyId;

template <class Upgrade, class Level>
bool AnyNextLevelPayable(int32_t count, Upgrade upgrade_at, Level level_of, int32_t coins,
                         int32_t gems) {
    for (int32_t i = 0; i < count; ++i) {
        const auto* upgrade = upgrade_at(i);
        if (!upgrade) continue;
        const int32_t next = level_of(upgrade->id) + 1;
        if (upgrade->IsMaxLevel(next)) continue;
        const UpgradeStep step = upgrade->StepOfLevel(next);
        if (CanPayNow(step.currency_id, step.price, coins, gems)) return true;
    }
    return false;
}

bool AnyBoostPayable(int32_t coins, int32_t gems) {
    const Dialog* manager = Dialog::Instance.get();
    if (!manager) return false;
    const auto it = manager->dialogs.find(static_cast<int32_t>(DialogEnum::DialogId::Boost));
    if (it == manager->dialogs.end()) return false;
    const auto* boosts = dynamic_cast<const Boost*>(it->second.get());
    if (!boosts) return false;
    for (const auto& ref : boosts->_boost) {
        const BoostProperty* row = ref.get();
        if (row && row->phase() == BoostProperty::Phase::Available &&
            CanPayNow(row->_boost_data.currency_id, row->_boost_data.price, coins, gems))
            return true;
    }
    return false;
}

}  // namespace

bool CanPayNow(int32_t currency_id, int32_t price, int32_t coins, int32_t gems) {
    switch (static_cast<CurrencyId>(currency_id)) {
        case CurrencyId::Free:
            return true;
        case CurrencyId::Coins:
            return price >= 0 && coins >= price;
        case CurrencyId::Gems:
            return price >= 0 && gems >= price;
        case CurrencyId::Ads:
            return false;
    }
    return false;
}

BuyDots FindBuyDots() {
    const int32_t coins = UserData::Instance.Coin;
    const int32_t gems = UserData::Instance.Diamond;
    BuyDots dots;
    for (const CoinData& pack : AppManager::Data().coin_packs)
        if (CanPayNow(static_cast<int32_t>(CurrencyId::Gems), pack.price_gem, coins, gems))
            dots.shop = true;
    dots.skills = AnyNextLevelPayable(
        AppManager::GetLengthHeroSkill(), [](int32_t i) { return AppManager::GetSkillByIndex(i); },
        [](int32_t id) { return UserData::Instance.GetLevelSkill(id); }, coins, gems);
    dots.gears = AnyNextLevelPayable(
        AppManager::GetLengthGearSkill(),
        [](int32_t i) { return AppManager::GetGearSkillByIndex(i); },
        [](int32_t id) { return UserData::Instance.GetLevelGear(id); }, coins, gems);
    dots.boosts = AnyBoostPayable(coins, gems);
    return dots;
}
