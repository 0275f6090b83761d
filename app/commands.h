// The sub-commands of the game's command line; each lives in its own file.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>

namespace app {

// Each adds its sub-command; choosing it on the command line sets `run` to its action.
// Play sets `run` at once too, as the default.
void AddPlayCommand(CLI::App& cli, std::function<int()>& run);
void AddRunCommand(CLI::App& cli, std::function<int()>& run);
void AddSimCommand(CLI::App& cli, std::function<int()>& run);
// `export FILE` and `import FILE`.
void AddTransferCommands(CLI::App& cli, std::function<int()>& run);

// Both commands take --no-tutorial.
inline constexpr const char* kNoTutorialHelp =
    "Skip the first-play and boss tutorials and the idle hints (the save is not changed)";

}  // namespace app
