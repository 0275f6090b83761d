// The player bot: looks at the game after its policy's reaction time, learns from what the game
// refused, and hands back the next action to play as input.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/bot/bot_policy.h"

namespace bot {

// The policies Make knows, for the command lines.
inline const std::vector<std::string> kPolicies{"idle", "casual", "expert", "adfarmer", "sessions"};

class Bot {
  public:
    // Null for a policy name not in kPolicies.
    static std::unique_ptr<Bot> Make(const std::string& policy, uint32_t seed);

    Bot(std::unique_ptr<Policy> policy, uint32_t seed);
    // Whether the player looks at the game at game second `now`: only then is it described.
    bool Looks(double now) const { return now >= next_look_; }
    // The action to play at game second `now`, or none before the next look or when there is
    // nothing to do.
    std::optional<Action> Next(const BotState& state, double now);
    // What the game said between looks (a glance at it, see GlanceAtGame): a refused merge.
    void LearnFromLastMerge(const BotState& state);

  private:
    std::unique_ptr<Policy> policy_;
    std::mt19937 random_;
    Memory memory_;
    double next_look_ = 0;
    int merge_tab_ = -1, merge_level_ = 0;
};

}  // namespace bot
