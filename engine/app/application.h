// The application as the game sees it: its version, its data folder, opening a web page, and
// the pause / quit signals that the backend's loop and the game's savers act on.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application {
  public:
    static std::string version();
    static const std::filesystem::path& persistentDataPath();

    // Opens an http or https address in the user's browser. Anything else, or an address with
    // spaces, control characters or other characters no URL has, is refused (false, logged).
    static bool OpenURL(std::string_view url);
    static bool IsSafeUrl(std::string_view url);

    // Starts a program from an argument vector and reports whether it started. Tests replace
    // it to see the exact arguments; null puts back the one that spawns the program.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    static void SetLauncher(Launcher launcher);

    // A pause reaches every active behaviour's OnApplicationPause, once per change.
    static void Pause(bool paused);
    static bool isPaused() { return paused_; }
    // Sends the pause first, so the game saves, then raises the flag the backend's loop reads.
    static void Quit();
    static bool isQuitRequested() { return quit_requested_; }

    // The window fills the screen, or goes back to its size; without a window the wish is only
    // kept. False (logged) when the window refused.
    static bool SetFullscreen(bool fullscreen);
    static bool isFullscreen() { return fullscreen_; }

    // A new world starts unpaused, not quitting, with the real launcher.
    static void Reset();

  private:
    static inline bool paused_ = false;
    static inline bool quit_requested_ = false;
    static inline bool fullscreen_ = false;
};

}  // namespace engine
