// The SDL library's platform: a frame comes from the running backend (the window or the
// headless runner), else from a software render of the world at the reference size. Web pages
// open only from the window.
#pragma once

#include "engine/platform/platform.h"

namespace engine {

class SdlPlatform : public Platform {
  public:
    // Makes it the engine's platform; a front end calls this once at start-up.
    static void Install();

    bool CaptureFrame(const std::filesystem::path& path) override;
    bool OpenURL(std::string_view url) override;
    bool SetFullscreen(bool fullscreen) override;
};

}  // namespace engine
