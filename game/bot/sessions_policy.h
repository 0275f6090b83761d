// The player of an idle game: casual play in three sessions of ten game minutes a day, the game
// put away between them for the rest of the day's third, so each return meets the earnings while
// away. The rows count the minutes played; a day is three sessions.
#pragma once

#include "game/bot/casual_policy.h"

namespace bot {

class SessionsPolicy : public Policy {
  public:
    std::optional<Action> Decide(const BotState& state, const Memory& memory, double now) override;
    float ReactionSeconds(std::mt19937& random) override { return casual_.ReactionSeconds(random); }

    static constexpr double kSessionSeconds = 10 * 60;
    static constexpr int kSessionsPerDay = 3;
    // The rest of each third of a day.
    static constexpr int64_t kAwaySeconds = 24 * 60 * 60 / kSessionsPerDay - 10 * 60;

  private:
    CasualPolicy casual_;
    double session_end_ = kSessionSeconds;
};

}  // namespace bot
