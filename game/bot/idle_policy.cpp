#include "game/bot/idle_policy.h"

#include "game/bot/routine_play.h"

namespace bot {

std::optional<Action> IdlePolicy::Decide(const BotState& state, const Memory&, float) {
    if (state.auto_boss || !state.in_battle) return std::nullopt;
    if (auto action = AnswerScreen(state, false)) return action;
    if (auto action = CloseDialog(state)) return action;
    return Action{"bot: switch the automatic boss call on",
                  {Input::Click("InteractSetting"), Input::Click("InteractAutoBoss"),
                   Input::Click("InteractCloseSetting")}};
}

}  // namespace bot
