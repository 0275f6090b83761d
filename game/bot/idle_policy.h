// The player who never touches the game: it fights on its own.
#pragma once

#include "game/bot/bot_policy.h"

namespace bot {

class IdlePolicy : public Policy {
  public:
    std::optional<Action> Decide(const BotState&, const Memory&, float) override { return {}; }
    float ReactionSeconds(std::mt19937&) override { return 1; }
};

}  // namespace bot
