// Screenshots: the current frame as a PNG, from whatever platform is installed.
#include "engine/platform/screenshot.h"

#include "engine/platform/platform.h"

namespace engine {

bool Screenshot::Capture(const std::filesystem::path& path) {
    return Platform::Current().CaptureFrame(path);
}

}  // namespace engine
