// What the engine asks of the machine it runs on, so the engine and the game build without a
// display library: the frame as a picture, opening a web page, fullscreen, the calendar clock. The
// backend that drives the world and shows it (the window or the headless runner) is the platform
// while it runs; otherwise the platform a front end installed at start-up answers (the SDL
// library's renders the world in software), and until then the null platform.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class Platform {
  public:
    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The running backend, else the installed platform, else the null one: never null.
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

    // The machine's calendar clock, in whole seconds since 1970-01-01 UTC. Only a window on a
    // player's machine reads it; here (the tests, the headless runner) there is none, so a run
    // never depends on the hour it was started at.
    virtual std::optional<std::int64_t> WallClockSeconds() { return std::nullopt; }

    // Files the player moves in and out of the game. On a desktop the player names a path and
    // the game reads or writes it itself: true. A browser's page shows the player no paths: a
    // file the game wrote is handed over as a download, and one the player picks is copied in.
    virtual bool NamesFilesByPath() const { return true; }
    // Hands `file` to the player as a download under its own name; false where nothing can.
    virtual bool OfferDownload(const std::filesystem::path& /*file*/) { return false; }
    // Opens the page's file picker; the file picked is copied to `destination`, after which
    // TakeUpload answers true once. False where no picker opens. A cancelled pick says nothing.
    virtual bool PickUpload(const std::filesystem::path& /*destination*/) { return false; }
    virtual bool TakeUpload() { return false; }

  protected:
    // Installed: answers once handed to Install. Backend: drives the world (the window, the
    // headless runner) and answers for as long as it lives, over the installed one; at most one
    // at a time.
    enum class Role { Installed, Backend };
    explicit Platform(Role role = Role::Installed);
};

}  // namespace engine
