// What the tally reads of the game between the bot's looks: a few fields and counters taken
// straight from the game, without the full description a look reads.
#pragma once

#include "game/bot/bot_state.h"

namespace bot {

// The counters the game keeps for the rows (since the program started).
struct GameCounters {
    long long coins_earned = 0, coins_spent = 0, boxes = 0;
};

// A state with only in_battle, level, kills, hero_state, boss_fighting, coins, gems,
// ad_showing, message, away_shown and away_coins filled in.
BotState GlanceAtGame();
GameCounters ReadGameCounters();

}  // namespace bot
