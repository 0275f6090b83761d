// The everyday player: looks again after one to four seconds, skips advertisements, calls the
// boss when its button shows, tends the inventory, and now and then buys the cheapest useful
// upgrade.
#pragma once

#include "game/bot/bot_policy.h"

namespace bot {

class CasualPolicy : public Policy {
  public:
    std::optional<Action> Decide(const BotState& state, const Memory& memory, float now) override;
    float ReactionSeconds(std::mt19937& random) override;

    // Game seconds between two visits to the upgrade dialogs.
    static constexpr float kShoppingInterval = 180;

  private:
    float next_shopping_ = kShoppingInterval;
};

}  // namespace bot
