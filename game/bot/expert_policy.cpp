#include "game/bot/expert_policy.h"

#include "game/bot/bot_choices.h"
#include "game/bot/routine_play.h"

namespace bot {
namespace {

// The boosts worth starting before a boss: damage and defence.
bool HelpsAgainstBoss(const Boost& boost) {
    return boost.name == "IncreaseDamage" || boost.name == "IncreaseDef";
}

// A boost that can be started now, by an advertisement or with the coins at hand.
const Boost* StartableBoost(const BotState& state) {
    for (const Boost& boost : state.boosts) {
        if (!HelpsAgainstBoss(boost) || boost.state != "available") continue;
        const bool payable = boost.currency == "Ads"     ? state.rewarded_ad_ready
                             : boost.currency == "Coins" ? boost.price <= state.coins
                                                         : boost.currency == "Free";
        if (payable) return &boost;
    }
    return nullptr;
}

// A skill or gear level paid by an advertisement, when one is ready.
const Offer* AdOffer(const BotState& state) {
    if (!state.rewarded_ad_ready) return nullptr;
    for (const Offer& offer : state.offers)
        if (offer.currency == "Ads" && IsUseful(offer)) return &offer;
    return nullptr;
}

}  // namespace

// The boosts are read in their open dialog, once before each boss call.
std::optional<Action> ExpertPolicy::CallBoss(const BotState& state) {
    if (!boosts_read_) {
        if (state.dialog != "Boost") {
            if (!state.dialog.empty()) return CloseDialog(state);
            return Action{"bot: open the boosts before the boss", {Input::Click("InteractBoost")}};
        }
        if (const Boost* boost = StartableBoost(state))
            return Action{"bot: start the boost " + boost->name,
                          {Input::Click("InteractBuyBoost_" + boost->name)}};
        boosts_read_ = true;
    }
    if (!state.dialog.empty()) return CloseDialog(state);
    return Action{"bot: call the boss of level " + std::to_string(state.level),
                  {Input::Click("InteractReleaseBoss")}};
}

std::optional<Action> ExpertPolicy::Decide(const BotState& state, const Memory& memory,
                                           double now) {
    if (auto action = AnswerScreen(state, true)) return action;
    if (!state.in_battle) return CloseDialog(state);
    if (state.boss_notice) return CallBoss(state);
    boosts_read_ = false;  // read again before the next call
    if (every_advertisement_ || state.dialog == "Shop" || WantsGems(state))
        if (auto visit = shop_.Visit(state, now, !every_advertisement_)) return visit;
    // The prices are known once each dialog has been seen open; bought rows are seen again.
    if (!memory.seen_skills) return OpenToRead(state, "Skills");
    if (!memory.seen_gears) return OpenToRead(state, "Gears");
    if (const Offer* offer = AdOffer(state)) return BuyAction(state, *offer);
    if (const auto offer = GemOffer(state)) return BuyAction(state, *offer);
    if (const auto offer = BestValue(state)) return BuyAction(state, *offer);
    if (auto action = CloseDialog(state)) return action;
    return TendInventory(state, memory);
}

float ExpertPolicy::ReactionSeconds(std::mt19937&) {
    return 0.25f;
}

}  // namespace bot
