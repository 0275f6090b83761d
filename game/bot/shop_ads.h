// Watching the shop's advertisements as a player does: open the shop, press one of its buttons
// paid by an advertisement each look while a rewarded one is ready, then close it. What the
// shop refuses (a button at its limit shows no advertisement) waits for the next visit.
#pragma once

#include <optional>

#include "game/bot/bot_action.h"
#include "game/bot/bot_state.h"

namespace bot {

class ShopAds {
  public:
    // Game seconds from the end of one visit to the next.
    static constexpr double kVisitInterval = 60;
    // The longest a visit waits for the next advertisement to load.
    static constexpr double kVisitSeconds = 30;

    // The next input of a visit, or none when no visit is due; `gems_only`: the gem packs alone.
    std::optional<Action> Visit(const BotState& state, double now, bool gems_only);

  private:
    double next_visit_ = 0, visit_end_ = 0;
    size_t pressed_ = 0;  // buttons pressed this visit
};

}  // namespace bot
