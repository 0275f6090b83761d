// The headless backend: the world at a fixed step, as fast as the CPU allows, with no window.
// Frames are drawn only when a screenshot asks, in software, exactly as the window draws them.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/platform/platform.h"

namespace engine {

class SoftwareCanvas;
class World;

class HeadlessApp : public Platform {
  public:
    // The picture size of screenshots; the game's screen is set to it.
    explicit HeadlessApp(World& world, int width = 540, int height = 960);
    ~HeadlessApp() override;

    // Ticks whole steps of `dt` until `seconds` have passed or the game asked to quit.
    // Returns the number of frames run; a step that is not positive runs none.
    int RunFor(float seconds, float dt = 1.0f / 60);

    bool CaptureFrame(const std::filesystem::path& path) override;
    // None, unless a replay hands the readings its session made.
    std::optional<std::int64_t> WallClockSeconds() override {
        return wall_clock ? wall_clock() : std::nullopt;
    }
    std::function<std::optional<std::int64_t>()> wall_clock;

  private:
    World& world_;
    int width_, height_;
    std::unique_ptr<SoftwareCanvas> canvas_;  // made on the first capture
};

}  // namespace engine
