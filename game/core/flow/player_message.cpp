/*
 * Holds at most one unsaid line in the game state until a display wakes; a later one replaces it.
 */
#include "game/core/flow/player_message.h"

#include <string>

#include "game/core/state/game_state.h"

void PlayerMessage::SayWhenShown(std::string_view text) {
    if (display.IsLive()) {
        Say(text);
    } else {
        game_state.untold_message = std::string(text);
    }
}

void PlayerMessage::Show(engine::Callback<std::string_view> shown) {
    display = shown;
    if (game_state.untold_message.empty()) return;
    // Taken out before it is said, so the next display does not repeat it.
    const std::string text = std::move(game_state.untold_message);
    game_state.untold_message.clear();
    Say(text);
}
