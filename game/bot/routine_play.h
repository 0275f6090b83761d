// The moves every playing policy makes the same way: answering what covers the screen and
// tending the inventory (open boxes, merge equal items, wear better ones, craft).
#pragma once

#include <optional>

#include "game/bot/bot_policy.h"

namespace bot {

// The question, an advertisement (closed at once to skip it; when watched, a wait, an action
// with no input, until its close button shows, then closed), a tutorial bubble, and the
// earnings while away (doubled by an advertisement when they are watched and one is ready).
std::optional<Action> AnswerScreen(const BotState& state, bool watch_ads);
// Closes the open dialog.
std::optional<Action> CloseDialog(const BotState& state);
// A box opened, the shown tab's pairs merged at once (two or more) or one pair merged, an item
// merged into the worn one of its level, a better item worn, the lowest item of a full tab where
// nothing merges dragged to the trash, or a box crafted into the roomiest tab.
std::optional<Action> TendInventory(const BotState& state, const Memory& memory);

}  // namespace bot
