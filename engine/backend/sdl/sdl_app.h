// The game in a real window: a resizable portrait window letterboxed to 9:16, drawn at the
// drawable size (high DPI), vsync and at most 60 fps, about 10 fps while hidden or unfocused.
// Mouse and the first finger are the pointer; focus loss and minimise pause; closing quits.
// What reaches the world from outside can be recorded, or replayed from a recording instead.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/backend/render/view.h"
#include "engine/platform/platform.h"
#include "engine/render/bitmap.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SceneRenderer;
class SdlAudio;
class SessionRecorder;
class SessionTape;
struct SessionEvent;
class World;

class SdlApp : public Platform {
  public:
    // Auto: the GPU's renderer, unless it draws on the CPU itself (llvmpipe and the like),
    // where SDL's own software renderer does the same frame for less.
    enum class Renderer { Auto, Software, Gpu };

    struct Options {
        int width = 450, height = 800;  // window size in screen coordinates
        // The smallest the player can make it: below, the smallest texts stop reading.
        int min_width = 360, min_height = 640;
        Bitmap icon;  // the window's icon; none when empty
        bool audio = true;
        float max_seconds = 0;  // stop by itself after this long; 0 runs until quit
        Renderer renderer = Renderer::Auto;
        int frames = 0;                     // quit as a quit does after this many; 0: no limit
        std::function<void()> first_frame;  // called once the first frame is presented
        // Every event that reaches the world from outside is recorded here, when set.
        SessionRecorder* recorder = nullptr;
        // A recorded session to show instead of the player's: its events and steps drive the
        // world; the window's own input is left unread, and closing it ends the replay.
        SessionTape* tape = nullptr;
    };

    // Check isOpen(): false (and logged) when no window could be made.
    SdlApp(World& world, Options options);
    ~SdlApp() override;

    bool isOpen() const { return renderer_ != nullptr; }
    // Runs frames until the game quits; returns 0, or 1 when the time limit ran out. In a
    // browser the page runs the frames and this does not return.
    int Run();
    // One frame: the events, the world's step and the picture; false once the game quits.
    bool Frame();

    // Draws the current frame again and reads it back from the window.
    bool CaptureFrame(const std::filesystem::path& path) override;
    // Hands the address to the desktop.
    bool OpenURL(std::string_view url) override;
    // Fullscreen at the desktop's own resolution: no mode change, the letterbox fills it.
    bool SetFullscreen(bool fullscreen) override;
    // The system clock (in a browser, the page's).
    std::optional<std::int64_t> WallClockSeconds() override;
#ifdef __EMSCRIPTEN__
    // The page's download and file picker (web_files.h).
    bool NamesFilesByPath() const override {
        return false;
    }
    bool OfferDownload(const std::filesystem::path& file) override;
    bool PickUpload(const std::filesystem::path& destination) override;
    bool TakeUpload() override;
#endif

    // Window coordinates to the game's screen pixels: origin bottom-left of the viewport.
    Vector2 ToScreen(float window_x, float window_y) const;
    // The inverse: the game's screen pixels to window coordinates.
    Vector2 ToWindow(Vector2 screen) const;

  private:
    void Handle(const SDL_Event& event);
    // An event from outside for the world: recorded, then applied; during a replay the tape's
    // events are the world's, and the window's own go nowhere.
    void Send(const SessionEvent& event);
    // The player, the desktop or a signal ends the game; during a replay, the replay.
    void QuitFromOutside();
    void SetIcon(const Bitmap& icon);
    bool DrawFrame();
    // Presents a frame only when a scene drew in it, and shows the window with its first such
    // frame: the player never sees a frame before the scene is drawn.
    void PresentFrame();
    void SetFocused(bool focused);
#ifdef __EMSCRIPTEN__
    void SetSafeAreaFromPage();
#endif

    World& world_;
    Options options_;
    void (*previous_hangup_)(int) = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<SdlAudio> audio_;
    Viewport viewport_;
    int output_width_ = 0, output_height_ = 0;
    double frame_start_ = 0;  // of the latest frame, in seconds
    int presented_ = 0;       // frames shown so far
    bool focused_ = true;
    bool minimised_ = false;
    bool shown_ = false;
    long long pointer_finger_ = -1;  // the finger that is the pointer, while one is down
};

}  // namespace engine
