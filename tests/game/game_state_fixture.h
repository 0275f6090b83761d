// The base of every test that touches the game state: the test starts from a new game's values
// and hands a new game's values to the next one, in whatever order the tests run. The reset comes
// before the test's own members (its world) are made and after they are gone, so nothing a world
// does as it is torn down leaks into the next test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/core/save/save_game.h"
#include "game/core/state/game_state.h"

class GameStateTest : public ::testing::Test {
  protected:
    GameStateTest() { game_state.Reset(); }
    ~GameStateTest() override { game_state.Reset(); }
};

// An empty save folder of the test's own, with a new game loaded from it. The name and the
// process keep parallel runs apart; the test removes the folder when it ends.
inline std::filesystem::path StartSaveFolder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    SaveGame::Load(folder.string());
    return folder;
}
