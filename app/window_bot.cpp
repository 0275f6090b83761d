#include "app/window_bot.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <thread>

#include "app/bot_run.h"
#include "app/dump.h"

namespace app {
namespace {

// The window's frames as the script runner's: each at the display's 60 a second, so the bot's
// reaction times are seen as they are meant.
class WindowHost : public ScriptHost {
  public:
    explicit WindowHost(engine::SdlApp& window, const InstalledAds& ads)
        : window_(window), ads_(ads) {}

    void RunFrames(int64_t frames) override {
        using Clock = std::chrono::steady_clock;
        for (int64_t i = 0; i < frames && open_; ++i) {
            const Clock::time_point start = Clock::now();
            open_ = window_.Frame();
            std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / 60));
        }
    }
    float FrameSeconds() const override { return 1.0f / 60; }
    engine::Result<void> Dump(const std::string& file) override { return WriteDump(file); }
    engine::Result<void> Screenshot(const std::string& file) override {
        if (window_.CaptureFrame(file)) return {};
        return {"cannot write the screenshot '" + file + "'"};
    }
    engine::Result<void> AnswerAd(AdAnswer answer) override { return ads_.Answer(answer); }

  private:
    engine::SdlApp& window_;
    const InstalledAds& ads_;
    bool open_ = true;
};

}  // namespace

int PlayWithBot(engine::SdlApp& window, const InstalledAds& ads, const std::string& policy,
                uint32_t seed) {
    WindowHost host(window, ads);
    // No end but the window's: the bot stops when the game stops running frames.
    const BotRunOptions options{policy, seed, std::numeric_limits<double>::infinity(), ""};
    if (const engine::Result<void> played = RunBot(options, host); !played) {
        std::fprintf(stderr, "%s\n", played.error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
