// The SDL library's platform for when no backend runs (a test world, the start of a run): a
// frame is a software render of the world at the reference size.
#pragma once

#include "engine/platform/platform.h"

namespace engine {

class SdlPlatform : public Platform {
  public:
    // Makes it the engine's platform; a front end calls this once at start-up.
    static void Install();

    bool CaptureFrame(const std::filesystem::path& path) override;
};

}  // namespace engine
