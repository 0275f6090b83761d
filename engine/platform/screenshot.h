// Screenshots: the current frame as a PNG, taken by the installed platform (the window, the
// headless runner, or a software render at the reference size); the null platform refuses.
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
