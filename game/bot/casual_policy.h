// The everyday player: looks again after one to four seconds, skips advertisements, calls the
// boss when its button shows, tends the inventory, and every few minutes reads the upgrade
// dialogs in turn, then buys, the cheapest useful row first, as far as the coins go.
#pragma once

#include "game/bot/bot_policy.h"

namespace bot {

class CasualPolicy : public Policy {
  public:
    std::optional<Action> Decide(const BotState& state, const Memory& memory, double now) override;
    float ReactionSeconds(std::mt19937& random) override;

    // Game seconds from the end of one shopping visit to the next.
    static constexpr double kShoppingInterval = 180;

  private:
    double next_shopping_ = kShoppingInterval;
    int visited_ = 0;  // the dialogs this visit has read: Skills, then Gears
};

}  // namespace bot
