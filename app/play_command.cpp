// `brindlemoor play`: the game in a window. `--smoke-test FILE` is for the window test: the
// game tells where its settings button is, and the click that reaches that button saves a
// screenshot to FILE and ends the game. `--record FILE` and `--replay FILE`: app/replay/.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/ads_option.h"
#include "app/button_tap.h"
#include "app/commands.h"
#include "app/content_folder.h"
#include "app/decimal_number.h"
#include "app/dump.h"
#include "app/replay/window_tape.h"
#include "app/web_page.h"
#include "app/window_bot.h"
#include "engine/app/application.h"
#include "engine/backend/render/software_canvas.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/core/guard.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/screenshot.h"
#include "engine/ui/button.h"
#include "game/art/window_icon.h"
#include "game/bot/bot.h"
#include "game/core/save/save_game.h"
#include "game/scenes/game_scenes.h"
#include "game/ui/tutorial/tutorial_manager_extension.h"

namespace app {
namespace {

struct PlayOptions {
    std::string data_dir;
    std::string content_dir = DefaultContentFolder();
    uint32_t seed = 0;
    std::string smoke_test;  // screenshot file
    bool mute = false;
    AdsOptions ads;
    bool no_tutorial = false;
    engine::SdlApp::Renderer renderer = engine::SdlApp::Renderer::Auto;
    int frames = 0;
    std::string record;  // the recording to write
    std::string replay;  // the recording to show
    std::string dump;    // the state as the window quit
    std::string bot;     // a policy that plays while the designer watches, or empty
};

// For the benchmarks: the moment of the first frame on the steady clock, which a parent
// process reads on the same clock (CLOCK_MONOTONIC).
void PrintFirstFrame() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first frame %.6f\n", std::chrono::duration<double>(now).count());
    std::fflush(stdout);
}

// Reads the screenshot back so the test sees what was really written.
void ReportScreenshot(const std::filesystem::path& path) {
    const auto pixels = engine::LoadPng(path);
    if (!pixels) {
        std::printf("screenshot %s: unreadable\n", path.string().c_str());
        return;
    }
    std::set<uint32_t> colours(pixels->rgba.begin(), pixels->rgba.end());
    std::printf("screenshot %s: %dx%d, %zu colours\n", path.string().c_str(), pixels->width,
                pixels->height, colours.size());
}

// The window test's ear: says where the settings button is on the window, once the battle
// screen is up, and reports the click that reaches that very button.
class SmokeTestProbe : public engine::Behaviour {
  public:
    std::string screenshot;
    const engine::SdlApp* window = nullptr;

  protected:
    void Update() override {
        if (announced_ || !window) return;
        engine::GameObject* target = engine::Find("InteractSetting");
        if (!target) return;
        // Wait until nothing covers it (the loading screen fades out over the battle).
        const std::optional<engine::Vector2> point = ButtonTapPoint(*window, *target);
        if (!point) return;
        const engine::Vector2 at = *point;
        announced_ = true;
        on_click_ = target->GetComponent<engine::Button>()->onClick.AddListener(
            engine::Guarded(this, &SmokeTestProbe::Clicked));
        std::printf("target %d %d\n", static_cast<int>(at.x), static_cast<int>(at.y));
        std::fflush(stdout);
    }

  private:
    void Clicked() {
        std::puts("clicked");
        std::fflush(stdout);
        engine::Screenshot::Capture(screenshot);
        engine::Application::Quit();
    }

    bool announced_ = false;
    engine::Subscription on_click_;
};

// One game in a window, members in the order they are made and the reverse of their end.
struct PlaySession {
    PlaySession(const PlayOptions& options, bool smoke)
        : ads(options.ads, smoke),  // the window test has no player to close an advertisement
          world(engine::WorldOptions{.seed = options.seed,
                                     .data_dir = options.data_dir,
                                     .echo_log = true,
                                     .data_files = SaveGame::FileNames()}) {}

    const InstalledAds ads;
    engine::World world;
    std::optional<engine::SdlApp> window;
};

int Play(const PlayOptions& asked) {
    const bool smoke = !asked.smoke_test.empty();
    engine::Result<std::unique_ptr<WindowTape>> opened =
        WindowTape::Open({asked.record, asked.replay, asked.data_dir, asked.content_dir,
                          SessionSettings{asked.seed, asked.ads, asked.no_tutorial}});
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.error.c_str());
        return 1;
    }
    WindowTape& tape = **opened.value;
    PlayOptions options = asked;  // a replay plays as its recording did
    options.seed = tape.settings().seed;
    options.ads = tape.settings().ads;
    options.no_tutorial = tape.settings().no_tutorial;
    options.data_dir = tape.data_dir();
    auto session = std::make_unique<PlaySession>(options, smoke);
    if (const engine::Result<void> started = StartGame(options.content_dir); !started) {
        std::fprintf(stderr, "%s\n", started.error.c_str());
        return 1;
    }
    if (options.no_tutorial) TutorialManagerExtension::TurnOffForThisRun();
    if (smoke) {
        engine::GameObject& probe = engine::CreateGameObject("SmokeTestProbe");
        probe.AddComponent<SmokeTestProbe>().screenshot = options.smoke_test;
        engine::SceneManager::DontDestroyOnLoad(probe);
    }

    engine::SdlApp::Options window;
    window.audio = !options.mute && !smoke;
    window.max_seconds = smoke ? 30 : 0;
    window.icon = WindowIcon();
    window.renderer = options.renderer;
    window.frames = options.frames;
    if (options.frames > 0) window.first_frame = PrintFirstFrame;
    window.recorder = tape.recorder();
    window.tape = tape.tape();
    if (const auto screen = tape.first_screen()) {
        window.width = screen->width;
        window.height = screen->height;
    }
    engine::SdlApp& sdl = session->window.emplace(session->world, window);
    if (!sdl.isOpen()) return 1;
    if (auto* probe = engine::FindObjectOfType<SmokeTestProbe>()) probe->window = &sdl;
    web_page::Attach(&sdl);
#ifdef __EMSCRIPTEN__
    // The page runs the frames once this call has returned: the game stays for the page's life.
    session.release();
    opened.value->release();
#endif
    const int code =
        options.bot.empty() ? sdl.Run() : PlayWithBot(sdl, session->ads, options.bot, options.seed);
    if (smoke && code == 0) ReportScreenshot(options.smoke_test);
    if (!options.dump.empty())
        if (const engine::Result<void> written = WriteDump(options.dump); !written)
            std::fprintf(stderr, "%s\n", written.error.c_str());
    session.reset();
    if (const engine::Result<void> finished = tape.Finish(); !finished) {
        std::fprintf(stderr, "%s\n", finished.error.c_str());
        return code == 0 ? 1 : code;
    }
    return code;
}

}  // namespace

void AddPlayCommand(CLI::App& cli, std::function<int()>& run) {
    static PlayOptions options;
    auto* play = cli.add_subcommand("play", "Play the game in a window (the default)");
    play->add_option("--data-dir", options.data_dir, "Folder for the save and settings");
    play->add_option("--seed", options.seed, "Random seed (0: the default)")
        ->transform(DecimalNumber());
    play->add_option("--content-dir", options.content_dir, "Folder of the game's content")
        ->check(CLI::ExistingDirectory);
    play->add_flag("--mute", options.mute, "No sound");
    play->add_flag("--no-tutorial", options.no_tutorial, kNoTutorialHelp);
    play->add_option("--smoke-test", options.smoke_test,
                     "Window test: a click on the settings button saves this PNG and quits");
    const std::map<std::string, engine::SdlApp::Renderer> renderers = {
        {"auto", engine::SdlApp::Renderer::Auto},
        {"software", engine::SdlApp::Renderer::Software},
        {"gpu", engine::SdlApp::Renderer::Gpu}};
    play->add_option("--renderer", options.renderer,
                     "auto (the GPU's, unless it draws on the CPU), software or gpu")
        ->transform(CLI::CheckedTransformer(renderers, CLI::ignore_case));
    play->add_option("--frames", options.frames,
                     "Quit after this many frames and print when the first was shown")
        ->transform(DecimalNumber())
        ->check(CLI::PositiveNumber);
    AddAdsOptions(play, options.ads);
    auto* record = play->add_option("--record", options.record,
                                    "Record the session into this file, to replay it exactly");
    play->add_option("--replay", options.replay,
                     "Show a recorded session instead of playing (its save goes to --data-dir, "
                     "a new or empty folder, else a temporary one)")
        ->excludes(record);
    play->add_option("--dump", options.dump, "Write the state as the window quit to this file");
#ifndef __EMSCRIPTEN__
    play->add_option("--bot", options.bot,
                     "A player bot plays in the window: idle, casual, expert, adfarmer, sessions")
        ->check(CLI::IsMember(bot::kPolicies));
#endif
    run = [] { return Play(options); };
    play->callback([&run] { run = [] { return Play(options); }; });
}

}  // namespace app
