// The backend that drives the world and shows it: at most one at a time, reachable from static
// entry points such as Screenshot::Capture.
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

  protected:
    Backend();

  private:
    static inline Backend* current_ = nullptr;
};

}  // namespace engine
