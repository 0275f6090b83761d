// The player who knows the game: no delays, watches every rewarded advertisement the game offers
// as a price, starts the boosts before each boss and buys what gives the most per coin.
#pragma once

#include "game/bot/bot_policy.h"

namespace bot {

class ExpertPolicy : public Policy {
  public:
    std::optional<Action> Decide(const BotState& state, const Memory& memory, double now) override;
    float ReactionSeconds(std::mt19937& random) override;
};

}  // namespace bot
