// A way of playing: what to do next on what the player sees, and how long he takes to look again.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "game/bot/bot_action.h"
#include "game/bot/bot_state.h"

namespace bot {

// What the player has learned by playing: the level each tab refused to merge, by tab order,
// and the rows of the upgrade dialogs as he last saw them open.
struct Memory {
    std::array<int, 4> merge_cap{INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    std::vector<Offer> offers;
    bool seen_skills = false, seen_gears = false;
};

class Policy {
  public:
    virtual ~Policy() = default;
    // The next action at game second `now`, or none to let the game run.
    virtual std::optional<Action> Decide(const BotState& state, const Memory& memory,
                                         double now) = 0;
    // Game seconds before the player looks at the game again.
    virtual float ReactionSeconds(std::mt19937& random) = 0;
};

}  // namespace bot
