// The per-user folder where saves and settings live.
// Chosen once at start-up (command line or environment); tests point it at a temp folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class DataFolder {
  public:
    // Creates the folder when missing (a failure is logged and later writes report it) and,
    // when no other game runs over it, clears it of the temp files of writes cut off by a crash:
    // those of `file_names`, the files written whole in it, and of the folder check; any other
    // file is the player's. The folder stays locked shared (flock) until the next Set or the
    // end of the process.
    static void Set(std::filesystem::path folder, std::vector<std::string> file_names = {});
    // The folder set last, or Default() when none was set.
    static const std::filesystem::path& Get();
    // $BRINDLEMOOR_DATA_DIR, else $XDG_DATA_HOME/brindlemoor, else ~/.local/share/brindlemoor.
    static std::filesystem::path Default();
    // Why nothing can be saved in `folder` (it is no folder, or a file cannot be written in it),
    // or empty when it takes a save. Writes and removes one small file to find out.
    static std::string WriteProblem(const std::filesystem::path& folder);
};

namespace data_folder_testing {
// Runs `pause` in a start that clears the folder, right before the temp files go, so that a
// test can start a second game in that moment; empty: nothing runs. Tests only.
void BeforeClearing(std::function<void()> pause);
}  // namespace data_folder_testing

}  // namespace engine
