#include "game/bot/casual_policy.h"

#include "game/bot/bot_choices.h"
#include "game/bot/routine_play.h"

namespace bot {

std::optional<Action> CasualPolicy::Decide(const BotState& state, const Memory& memory,
                                           double now) {
    if (auto action = AnswerScreen(state, false)) return action;
    if (!state.in_battle) return CloseDialog(state);
    // A visit to the upgrades reads Skills, then Gears, then buys the cheapest useful row of
    // either, look after look, while the coins last.
    if (now >= next_shopping_) {
        for (; visited_ < 2; ++visited_) {
            const std::string dialog = visited_ == 0 ? "Skills" : "Gears";
            if (state.dialog != dialog) return OpenToRead(state, dialog);
        }
        if (const auto offer = CheapestUseful(state)) return BuyAction(state, *offer);
        visited_ = 0;
        next_shopping_ = now + kShoppingInterval;
    }
    if (auto action = CloseDialog(state)) return action;
    if (state.boss_notice)
        return Action{"bot: call the boss of level " + std::to_string(state.level),
                      {Input::Click("InteractReleaseBoss")}};
    return TendInventory(state, memory);
}

float CasualPolicy::ReactionSeconds(std::mt19937& random) {
    // 1 to 4 seconds, from the raw draw so every standard library gives the same delays.
    return 1.0f + 3.0f * static_cast<float>(random()) / 4294967296.0f;
}

}  // namespace bot
