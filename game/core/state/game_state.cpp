// The one game state and its reset.
#include "game/core/state/game_state.h"

GameState game_state;

void GameState::Reset() {
    *this = GameState{};
}
