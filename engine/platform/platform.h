// What the engine asks of the machine it runs on, so the engine and the game build without a
// display library: the frame as a picture, opening a web page, fullscreen. A front end installs its
// platform once at start-up (the SDL library's draws through SDL); until then the null platform
// answers.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class Platform {
  public:
    Platform() = default;
    virtual ~Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The installed platform, else the null one: never null.
    static Platform& Current();
    // For the rest of the run, or until the next call; null puts the null platform back.
    static void Install(std::unique_ptr<Platform> platform);

    // Writes the frame as the player sees it to a PNG file; false (and a log line) on failure.
    virtual bool CaptureFrame(const std::filesystem::path& path) = 0;

    // Opens an http or https address for the player (Application::OpenURL's rules). Here, with
    // no window to open it from, the request is only logged and false answered, so tests and
    // headless runs never start a browser.
    virtual bool OpenURL(std::string_view url);

    // Puts the window in or out of fullscreen; false when it refused. With no window there is
    // nothing to change: true.
    virtual bool SetFullscreen(bool /*fullscreen*/) { return true; }
};

}  // namespace engine
