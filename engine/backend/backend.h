// The backend that drives the world and shows it, the window or the headless runner: at most
// one at a time. The SDL platform takes the screenshots the engine asks for from it.
#pragma once

#include <filesystem>

namespace engine {

class Backend {
  public:
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Null when none is running (a plain test world).
    static Backend* Current() { return current_; }

    // Writes the frame as the player sees it to a PNG file; false (and a log line) on failure.
    virtual bool CaptureFrame(const std::filesystem::path& path) = 0;
    // The window hands web pages to the desktop; the headless runner opens none.
    virtual bool OpensWebPages() const { return false; }
    // The window goes in or out of fullscreen (false when it refused); headless, nothing does.
    virtual bool SetFullscreen(bool /*fullscreen*/) { return true; }

  protected:
    Backend();

  private:
    static inline Backend* current_ = nullptr;
};

}  // namespace engine
