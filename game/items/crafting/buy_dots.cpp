// The bottom bar's buy dots.

#include "game/items/crafting/buy_dots.h"

#include "game/core/flow/app_manager.h"
#include "game/core/rules/currency.h"
#include "game/core/save/user_data.h"
#include "game/core/wallet/wallet.h"
#include "game/items/boosts/boost.h"
#include "game/items/boosts/boost_property.h"
#include "game/kit/dialogs/dialog.h"

namespace {

using CurrencyId = Currency::CurrencyId;

// A price the wallet takes now from the player's balances, without an advertisement.
bool Payable(int32_t currency_id, int32_t price) {
    return Wallet::CanPayNow(static_cast<CurrencyId>(currency_id), price);
}

// Walks the table by index but asks for the owned level by the upgrade's id, so the two callbacks
// take different keys. Stops at the first upgrade that can be paid for; an empty table gives
// false.
template <class Upgrade, class Level>
bool AnyNextLevelPayable(int32_t count, Upgrade upgrade_at, Level level_of) {
    for (int32_t i = 0; i < count; ++i) {
        const auto* upgrade = upgrade_at(i);
        if (!upgrade) continue;
        const int32_t next = level_of(upgrade->id) + 1;
        // Tested on the level to be bought, before its step is looked up: with level 3 owned, both
        // calls get 4.
        if (upgrade->IsMaxLevel(next)) continue;
        const UpgradeStep step = upgrade->StepOfLevel(next);
        if (Payable(step.currency_id, step.price)) return true;
    }
    return false;
}

// The rows belong to the boost dialog, so they are reached through the manager's table; until that
// dialog is registered there, no boost counts as payable.
bool AnyBoostPayable() {
    const Dialog* manager = Dialog::Instance.get();
    if (!manager) return false;
    const auto it = manager->dialogs.find(static_cast<int32_t>(DialogEnum::DialogId::Boost));
    if (it == manager->dialogs.end()) return false;
    const auto* boosts = dynamic_cast<const Boost*>(it->second.get());
    if (!boosts) return false;
    for (const auto& ref : boosts->_boost) {
        const BoostProperty* row = ref.get();
        // The phase counts as well as the price: a row in any other phase lights nothing, however
        // cheap it is.
        if (row && row->phase() == BoostProperty::Phase::Available &&
            Payable(row->_boost_data.currency_id, row->_boost_data.price))
            return true;
    }
    return false;
}

}  // namespace

// UIBottom calls this on every LateUpdate and compares the result with the last one, so it must
// stay cheap and free of side effects.
BuyDots FindBuyDots() {
    BuyDots dots;
    for (const CoinData& pack : AppManager::Data().coin_packs)
        if (Wallet::CanPayNow(CurrencyId::Gems, pack.price_gem)) dots.shop = true;
    dots.skills = AnyNextLevelPayable(
        AppManager::GetLengthHeroSkill(), [](int32_t i) { return AppManager::GetSkillByIndex(i); },
        [](int32_t id) { return UserData::Instance.GetLevelSkill(id); });
    dots.gears = AnyNextLevelPayable(
        AppManager::GetLengthGearSkill(),
        [](int32_t i) { return AppManager::GetGearSkillByIndex(i); },
        [](int32_t id) { return UserData::Instance.GetLevelGear(id); });
    dots.boosts = AnyBoostPayable();
    return dots;
}
