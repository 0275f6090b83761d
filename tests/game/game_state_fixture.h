// The base of every test that touches the game state: the test starts from a new game's values
// and hands a new game's values to the next one, in whatever order the tests run. The reset comes
// before the test's own members (its world) are made and after they are gone, so nothing a world
// does as it is torn down leaks into the next test.
#pragma once

#include <gtest/gtest.h>

#include "game/ads/ads_state.h"
#include "game/core/save/save_game.h"
#include "game/core/state/game_state.h"
#include "tests/scratch_folder.h"

class GameStateTest : public ::testing::Test {
  protected:
    GameStateTest() { Reset(); }
    ~GameStateTest() override { Reset(); }

  private:
    static void Reset() {
        game_state.Reset();
        ads_state.Reset();
    }
};

// A new game loaded from the test's own empty save folder.
inline void StartSaveFolder(const ScratchFolder& folder) {
    SaveGame::Load(folder.path().string());
}
