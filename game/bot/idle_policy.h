// The player who lets the game play itself: he switches the automatic boss call on, answering
// what covers the screen until he can, and touches nothing more but Collect on the earnings
// while away.
#pragma once

#include "game/bot/bot_policy.h"

namespace bot {

class IdlePolicy : public Policy {
  public:
    std::optional<Action> Decide(const BotState& state, const Memory&, double) override;
    float ReactionSeconds(std::mt19937&) override { return 1; }
};

}  // namespace bot
