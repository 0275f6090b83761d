// Prices and prizes, and the two hooks the features above the core install.
#include "game/core/wallet/wallet.h"

#include "game/core/events/action_events.h"
#include "game/core/flow/player_message.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/texts/app_languages.h"
#include "game/framework/events/action_event_dispatcher.h"

namespace Wallet {
namespace {

// One installed hook; the token tells a stale handle that it no longer owns the slot.
template <class Hook>
struct Slot {
    Hook hook;
    uint64_t token = 0;
};

// Wiring, not progress: the installers put their hooks back as they wake.
Slot<AdPayer> ad_payer;
Slot<Flier> flier;
uint64_t next_token = 0;

template <class Hook>
engine::Subscription Install(Slot<Hook>& slot, const Hook& hook) {
    const uint64_t token = ++next_token;
    slot = {hook, token};
    return engine::Subscription([&slot, token] {
        if (slot.token == token) slot = {};
    });
}

Flow coin_flow, gem_flow;

Flow* FlowFor(Currency::CurrencyId id) {
    if (id == Currency::CurrencyId::Coins) return &coin_flow;
    if (id == Currency::CurrencyId::Gems) return &gem_flow;
    return nullptr;
}

// The balance after the prize, less the one before: a prize past the largest balance counts
// only what it added.
void AddCounted(Currency::CurrencyId id, int32_t& balance, int32_t amount) {
    const int32_t before = balance;
    Currency::Add(balance, amount);
    if (Flow* flow = FlowFor(id)) flow->earned += balance - before;
}

// The coin or gem balance and the event that tells its counter; null for any other currency.
struct Purse {
    int32_t* balance;
    void (*refresh)();
};

template <class Event>
void Tell() {
    ActionExtension::PostActionEvent(Event{});
}

Purse PurseOf(Currency::CurrencyId id) {
    switch (id) {
        case Currency::CurrencyId::Coins:
            return {&UserData::Instance.Coin, &Tell<ActionEvents::RefreshCoin>};
        case Currency::CurrencyId::Gems:
            return {&UserData::Instance.Diamond, &Tell<ActionEvents::RefreshDiamond>};
        default:
            return {nullptr, &Tell<ActionEvents::RefreshCoin>};
    }
}

void Show(const Prize& prize, const Purse& purse) {
    if (flier.hook) {
        flier.hook({prize.currency, prize.amount, prize.from, prize.icons});
    } else if (prize.unflown == Unflown::Refresh) {
        purse.refresh();
    }
}

// Balance, save, event: the prize's balance goes into the same save, its flight after the event.
bool PayFromPurse(Currency::CurrencyId id, int32_t price, const Prize* prize) {
    const Purse purse = PurseOf(id);
    if (!CanPayNow(id, price)) {
        PlayerMessage::Say(Currency::TextNotPayable(id));
        return false;
    }
    const Purse prize_purse = prize ? PurseOf(prize->currency) : Purse{};
    const bool with_prize = prize_purse.balance && prize->amount > 0;
    if (with_prize) AddCounted(prize->currency, *prize_purse.balance, prize->amount);
    *purse.balance -= price;
    if (Flow* flow = FlowFor(id)) flow->spent += price;
    SaveGame::Save();
    purse.refresh();
    if (with_prize) Show(*prize, prize_purse);
    return true;
}

void PayWithAd(const std::function<void()>& OnPaid) {
    const std::function<void(AdRefusal)> refused = [](AdRefusal why) {
        PlayerMessage::Say(why == AdRefusal::NotWatched
                               ? AppLanguages::Text_Reward_Not_Earned
                               : Currency::TextNotPayable(Currency::CurrencyId::Ads));
    };
    if (ad_payer.hook)
        ad_payer.hook(OnPaid, refused);
    else
        refused(AdRefusal::NotShown);
}

}  // namespace

void Pay(Currency::CurrencyId id, int32_t price, const std::function<void()>& OnPaid) {
    // A negative price would pay the player (and could wrap the balance round); no price is one.
    if (price < 0) return;
    switch (id) {
        case Currency::CurrencyId::Free:
            if (OnPaid) OnPaid();
            return;
        case Currency::CurrencyId::Ads:
            PayWithAd(OnPaid);
            return;
        case Currency::CurrencyId::Gems:
        case Currency::CurrencyId::Coins:
            if (PayFromPurse(id, price, nullptr) && OnPaid) OnPaid();
            return;
    }
}

bool CanPayNow(Currency::CurrencyId id, int32_t price) {
    if (price < 0) return false;
    if (id == Currency::CurrencyId::Free) return true;
    const int32_t* balance = PurseOf(id).balance;
    return balance && *balance >= price;
}

void Grant(const Prize& prize) {
    const Purse purse = PurseOf(prize.currency);
    if (!purse.balance || prize.amount <= 0) return;
    AddCounted(prize.currency, *purse.balance, prize.amount);
    if (prize.save) SaveGame::Save();
    Show(prize, purse);
}

bool Exchange(Currency::CurrencyId id, int32_t price, const Prize& prize) {
    if (price < 0 || !PurseOf(id).balance) return false;
    return PayFromPurse(id, price, &prize);
}

const Flow& FlowOf(Currency::CurrencyId id) {
    static const Flow kNone;
    const Flow* flow = FlowFor(id);
    return flow ? *flow : kNone;
}

engine::Subscription InstallAdPayer(const AdPayer& payer) {
    return Install(ad_payer, payer);
}

engine::Subscription InstallFlier(const Flier& flier_hook) {
    return Install(flier, flier_hook);
}

}  // namespace Wallet
