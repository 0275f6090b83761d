/*
 * Decides nothing outside a battle, or once auto_boss reads true unless the earnings panel shows;
 * until then the three settings clicks go out together at each look that finds the screen clear.
 */
#include "game/bot/idle_policy.h"

#include "game/bot/routine_play.h"

namespace bot {

std::optional<Action> IdlePolicy::Decide(const BotState& state, const Memory&, double) {
    if (!state.in_battle || (state.auto_boss && !state.away_shown)) return std::nullopt;
    if (auto action = AnswerScreen(state, false)) return action;
    if (state.auto_boss) return std::nullopt;
    if (auto action = CloseDialog(state)) return action;
    return Action{"bot: switch the automatic boss call on",
                  {Input::Click("InteractSetting"), Input::Click("InteractAutoBoss"),
                   Input::Click("InteractCloseSetting")}};
}

}  // namespace bot
