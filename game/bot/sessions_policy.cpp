#include "game/bot/sessions_policy.h"

namespace bot {

std::optional<Action> SessionsPolicy::Decide(const BotState& state, const Memory& memory,
                                             double now) {
    // A session ends with what is in hand done: nothing covering the screen, no dialog open.
    if (now >= session_end_ && state.in_battle && state.ad_showing.empty() && !state.away_shown &&
        state.dialog.empty() && !state.holding) {
        session_end_ = now + kSessionSeconds;
        return Action{
            "bot: put the game away for " + std::to_string(kAwaySeconds / 60) + " minutes",
            {Input::Away(kAwaySeconds)}};
    }
    return casual_.Decide(state, memory, now);
}

}  // namespace bot
