#include "game/bot/bot.h"

#include "game/bot/casual_policy.h"
#include "game/bot/expert_policy.h"
#include "game/bot/idle_policy.h"
#include "game/bot/sessions_policy.h"
#include "game/core/texts/app_languages.h"

namespace bot {

std::unique_ptr<Bot> Bot::Make(const std::string& policy, uint32_t seed) {
    std::unique_ptr<Policy> made;
    if (policy == "idle") made = std::make_unique<IdlePolicy>();
    if (policy == "casual") made = std::make_unique<CasualPolicy>();
    if (policy == "expert") made = std::make_unique<ExpertPolicy>();
    if (policy == "adfarmer") made = std::make_unique<ExpertPolicy>(true);
    if (policy == "sessions") made = std::make_unique<SessionsPolicy>();
    return made ? std::make_unique<Bot>(std::move(made), seed) : nullptr;
}

// The bot's draws are its own, apart from the game's, so its delays never shift the fights.
Bot::Bot(std::unique_ptr<Policy> policy, uint32_t seed)
    : policy_(std::move(policy)), random_(seed ^ 0x9e3779b9u) {}

std::optional<Action> Bot::Next(const BotState& state, double now) {
    LearnFromLastMerge(state);
    if (now < next_look_) return std::nullopt;
    merge_tab_ = -1;  // what a merge showed is seen by the next look
    // The prices are what the dialogs showed when last open: the policy sees no others.
    if (state.dialog == "Skills" || state.dialog == "Gears") {
        // Skill rows before gear rows, each in the dialog's order, so ties fall the same way.
        const bool gear = state.dialog == "Gears";
        std::vector<Offer> known;
        for (const bool kind : {false, true})
            for (const Offer& offer : kind == gear ? state.offers : memory_.offers)
                if (offer.gear == kind) known.push_back(offer);
        memory_.offers = std::move(known);
        (gear ? memory_.seen_gears : memory_.seen_skills) = true;
    }
    BotState shown = state;
    shown.offers = memory_.offers;
    if (state.dialog != "Boost") shown.boosts.clear();  // their states show in their dialog
    std::optional<Action> action = policy_->Decide(shown, memory_, now);
    next_look_ = now + (action ? policy_->ReactionSeconds(random_) : 0.25f);
    if (action && action->merge_tab >= 0) {
        merge_tab_ = action->merge_tab;
        merge_level_ = action->merge_level;
    }
    return action;
}

// The game says so when a merge is refused at the top level; a drag that missed says nothing.
void Bot::LearnFromLastMerge(const BotState& state) {
    if (merge_tab_ < 0) return;
    const auto tab = static_cast<size_t>(merge_tab_);
    if (state.message == AppLanguages::Text_max_level_item)
        memory_.merge_cap[tab] = std::min(memory_.merge_cap[tab], merge_level_);
}

}  // namespace bot
