#include "game/bot/casual_policy.h"

#include "game/bot/bot_choices.h"
#include "game/bot/routine_play.h"

namespace bot {

std::optional<Action> CasualPolicy::Decide(const BotState& state, const Memory& memory,
                                           double now) {
    if (auto action = AnswerScreen(state, false)) return action;
    if (auto action = CloseDialog(state)) return action;
    if (!state.in_battle) return std::nullopt;
    if (state.boss_notice)
        return Action{"bot: call the boss of level " + std::to_string(state.level),
                      {Input::Click("InteractReleaseBoss")}};
    // A visit to the upgrades buys the cheapest useful one, look after look, while coins last.
    if (now >= next_shopping_) {
        if (const auto offer = CheapestUseful(state)) return BuyAction(*offer);
        next_shopping_ = now + kShoppingInterval;
    }
    return TendInventory(state, memory);
}

float CasualPolicy::ReactionSeconds(std::mt19937& random) {
    // 1 to 4 seconds, from the raw draw so every standard library gives the same delays.
    return 1.0f + 3.0f * static_cast<float>(random()) / 4294967296.0f;
}

}  // namespace bot
