// Screenshots: the current frame as a PNG, from the window or, headless, rendered in software.
// Without a running backend the world is rendered in software at the reference size.
#pragma once

#include <filesystem>

namespace engine {

class Screenshot {
  public:
    static constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

    // False, with a log line naming the file, when nothing could be written.
    static bool Capture(const std::filesystem::path& path);
};

}  // namespace engine
