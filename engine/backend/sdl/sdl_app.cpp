// The game in a real window: the event pump, the frame loop and its pacing.
#include "engine/backend/sdl/sdl_app.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include "engine/app/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/render/scene_renderer.h"
#include "engine/backend/render/software_canvas.h"
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/backend/sdl/web_files.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/replay/session_recorder.h"
#include "engine/replay/session_tape.h"

namespace engine {
namespace {

[[maybe_unused]] constexpr double kActiveFrameSeconds = 1.0 / 60;  // the browser paces itself
[[maybe_unused]] constexpr double kIdleFrameSeconds = 1.0 / 10;
#ifdef __EMSCRIPTEN__
// A page shows a frame only once the task that drew it has ended, and it starts sound only
// after a touch anyway: its audio context, and the clips made one a frame, come after the
// first frames are on screen.
constexpr int kFramesBeforeSound = 3;
#else
constexpr int kFramesBeforeSound = 1;
#endif

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// SDL turns SIGTERM and SIGINT into a quit; a closed terminal (SIGHUP) would otherwise end the
// game on the spot, without the save a quit writes.
volatile std::sig_atomic_t hung_up = 0;

void OnHangUp(int) {
    hung_up = 1;
}

#ifdef __EMSCRIPTEN__
// The browser calls one frame per display refresh, and none while the tab is hidden.
void RunWebFrame(void* app) {
    if (!static_cast<SdlApp*>(app)->Frame()) emscripten_cancel_main_loop();
}

// The notch and rounded corners, in CSS pixels, from the page's probe element whose padding is
// the safe-area insets (web/index.html); zero where the page has none.
EM_JS(void, ReadSafeAreaInsets, (int* insets), {
    const probe = typeof document != "undefined" && document.getElementById("safe-area");
    const style = probe ? getComputedStyle(probe) : null;
    const sides = [ "top", "right", "bottom", "left" ];
    for (let i = 0; i < 4; ++i)
        HEAP32[(insets >> 2) + i] = style ? parseFloat(style["padding-" + sides[i]]) || 0 : 0;
});

// Set by the page when the safe area or the page's size may have changed; read at the next
// frame, which is when the insets are known to be laid out.
bool page_layout_changed = true;

#endif

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// A GL renderer whose driver rasterises on the CPU.
bool DrawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* device = get_string ? get_string(kGlRenderer) : nullptr;
    if (!device) return false;
    const std::string name = reinterpret_cast<const char*>(device);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

// Linux shows a GPU as a render node; without one any OpenGL there is a CPU rasteriser, and
// finding that out by making a GL renderer would cost as much as the rest of the start.
bool HasNoGpu() {
#ifdef __linux__
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
#else
    return false;
#endif
}

SDL_Renderer* MakeRenderer(SDL_Window* window, SdlApp::Renderer choice) {
    if (choice == SdlApp::Renderer::Auto && HasNoGpu()) {
        Log("window: no GPU here; SDL's software renderer");
        choice = SdlApp::Renderer::Software;
    }
    if (choice != SdlApp::Renderer::Software) {
        SDL_Renderer* gpu =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (gpu && (choice == SdlApp::Renderer::Gpu || !DrawsOnTheCpu(gpu))) return gpu;
        if (gpu) {
            Log("window: the GPU renderer draws on the CPU here; SDL's software renderer instead");
            SDL_DestroyRenderer(gpu);
        }
    }
    // Else SDL may show the software frame through a GL texture, the very cost left behind.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlApp::SdlApp(World& world, Options options)
    : Platform(Role::Backend), world_(world), options_(options) {
    // The game asks for one pointer: touches are read as fingers below, not as a second mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    hung_up = 0;
    previous_hangup_ = std::signal(SIGHUP, OnHangUp);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log(std::string("window: cannot start video: ") + SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow("Brindlemoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) {
        Log(std::string("window: cannot open: ") + SDL_GetError());
        return;
    }
    renderer_ = MakeRenderer(window_, options.renderer);
    if (!renderer_) {
        Log(std::string("window: no renderer: ") + SDL_GetError());
        return;
    }
#ifndef __EMSCRIPTEN__
    // After the renderer: making an OpenGL one may make the window anew, without its hints.
    // In a page the canvas's box is the window: a minimum would back it with more pixels than
    // the box shows, squashing the picture and moving every tap.
    SDL_SetWindowMinimumSize(window_, options.min_width, options.min_height);
#endif
    SetIcon(options.icon);
    scene_ = std::make_unique<SceneRenderer>(renderer_);
}

SdlApp::~SdlApp() {
    audio_.reset();  // the callback stops before the world's mixer can go
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    std::signal(SIGHUP, previous_hangup_ == SIG_ERR ? SIG_DFL : previous_hangup_);
}

bool SdlApp::Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    if (hung_up) QuitFromOutside();
    if (Application::isQuitRequested()) return false;

    const double frame_start = Now();
    float step = static_cast<float>(frame_start - frame_start_);
    if (options_.tape) {
        const std::optional<float> recorded = options_.tape->NextFrame();
        if (!recorded) {
            if (!Application::isQuitRequested()) Application::Quit();  // the tape ran out
            return false;
        }
        step = *recorded;
    } else if (options_.recorder) {
        options_.recorder->Record(SessionEvent::Tick(step));
    }
    world_.Tick(step);
    frame_start_ = frame_start;
    PresentFrame();
    if (++presented_ == 1 && options_.first_frame) options_.first_frame();
    if (presented_ == options_.frames) QuitFromOutside();
    // Probing the sound device can take a tenth of a second: not before the first frame.
    if (options_.audio && !audio_ && presented_ >= kFramesBeforeSound)
        audio_ = std::make_unique<SdlAudio>(world_.GetSystem<AudioSystem>());
#ifdef __EMSCRIPTEN__
    if (audio_ && audio_->isOpen()) AudioClip::PrepareNextWaiting();
#endif
    return true;
}

int SdlApp::Run() {
    if (!isOpen()) return 1;
    frame_start_ = Now();
    // The screen as the first frame finds it: the replay starts from the same.
    Send(SessionEvent::Screen(Screen::width(), Screen::height()));
#ifdef __EMSCRIPTEN__
    // Does not return: the page owns the loop, and this frame's objects stay alive for it.
    emscripten_set_main_loop_arg(RunWebFrame, this, 0, 1);
    return 0;
#else
    const double started = frame_start_;
    while (Frame()) {
        if (options_.max_seconds > 0 && Now() - started > options_.max_seconds) {
            Log("window: time limit reached");
            return 1;
        }
        // Vsync may already hold the frame; the cap keeps fast displays and no-vsync drivers
        // at 60, and a hidden game at a trickle.
        const double budget = focused_ && !minimised_ ? kActiveFrameSeconds : kIdleFrameSeconds;
        const double spent = Now() - frame_start_;
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
    return 0;
#endif
}

void SdlApp::PresentFrame() {
    if (!DrawFrame()) return;
    SDL_RenderPresent(renderer_);
    if (shown_) return;
    // A window mapped before it has a frame is black until one comes; this one gets its first
    // frame again the moment it is mapped.
    SDL_ShowWindow(window_);
    shown_ = true;
    if (DrawFrame()) SDL_RenderPresent(renderer_);
}

bool SdlApp::DrawFrame() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (width != output_width_ || height != output_height_) {
        output_width_ = width;
        output_height_ = height;
        viewport_ = LetterboxViewport(width, height);
        Send(SessionEvent::Screen(viewport_.width, viewport_.height));
#ifdef __EMSCRIPTEN__
        page_layout_changed = true;
#endif
    }
#ifdef __EMSCRIPTEN__
    if (page_layout_changed) {
        page_layout_changed = false;
        SetSafeAreaFromPage();
    }
#endif
    return scene_->Draw(width, height);
}

bool SdlApp::CaptureFrame(const std::filesystem::path& path) {
    if (!isOpen()) return false;
    if (!DrawFrame()) {
        Log("screenshot: no scene to draw yet");
        return false;
    }
    Bitmap pixels(output_width_, output_height_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                             pixels.width * 4) != 0) {
        Log("screenshot: cannot read the window: " + std::string(SDL_GetError()));
        return false;
    }
    return SavePng(pixels, path);
}

void SdlApp::SetIcon(const Bitmap& icon) {
    if (icon.width <= 0 || icon.height <= 0) return;
    // The surface only borrows the pixels; SDL copies them into the window's icon.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.rgba.data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log(std::string("window: no icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

bool SdlApp::OpenURL(std::string_view url) {
    return Application::OpenURL(url);
}

bool SdlApp::SetFullscreen(bool fullscreen) {
    if (!window_) return false;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        return true;
    Log(std::string("window: cannot change fullscreen: ") + SDL_GetError());
    return false;
}

std::optional<std::int64_t> SdlApp::WallClockSeconds() {
    if (options_.tape) return options_.tape->ReadClock();
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
    if (options_.recorder) options_.recorder->Record(SessionEvent::Clock(seconds));
    return seconds;
}

void SdlApp::Send(const SessionEvent& event) {
    if (!options_.tape) Deliver(event, options_.recorder);
}

void SdlApp::QuitFromOutside() {
    if (options_.tape)
        Application::Quit();  // the replay ends
    else
        Send(SessionEvent::Simple(SessionEvent::Kind::Quit));
}

Vector2 SdlApp::ToScreen(float window_x, float window_y) const {
    int window_w = 1, window_h = 1;
    SDL_GetWindowSize(window_, &window_w, &window_h);
    // High DPI: the drawable has more pixels than the window has coordinates.
    const float px =
        window_x * static_cast<float>(output_width_) / static_cast<float>(std::max(window_w, 1));
    const float py =
        window_y * static_cast<float>(output_height_) / static_cast<float>(std::max(window_h, 1));
    return {px - static_cast<float>(viewport_.x),
            static_cast<float>(viewport_.height) - (py - static_cast<float>(viewport_.y))};
}

Vector2 SdlApp::ToWindow(Vector2 screen) const {
    int window_w = 1, window_h = 1;
    SDL_GetWindowSize(window_, &window_w, &window_h);
    const float px = screen.x + static_cast<float>(viewport_.x);
    const float py =
        static_cast<float>(viewport_.height) - screen.y + static_cast<float>(viewport_.y);
    return {px * static_cast<float>(window_w) / static_cast<float>(std::max(output_width_, 1)),
            py * static_cast<float>(window_h) / static_cast<float>(std::max(output_height_, 1))};
}

#ifdef __EMSCRIPTEN__
bool SdlApp::OfferDownload(const std::filesystem::path& file) {
    return web_files::Download(file);
}

bool SdlApp::PickUpload(const std::filesystem::path& destination) {
    return web_files::Pick(destination);
}

bool SdlApp::TakeUpload() {
    return web_files::TakePicked();
}

void SdlApp::SetSafeAreaFromPage() {
    int insets[4] = {0, 0, 0, 0};  // top, right, bottom, left in CSS pixels
    ReadSafeAreaInsets(insets);
    int window_w = 1, window_h = 1;
    SDL_GetWindowSize(window_, &window_w, &window_h);
    const float scale =
        static_cast<float>(output_width_) / static_cast<float>(std::max(window_w, 1));
    // The insets cut into the drawable; the viewport keeps what of it lies inside them.
    const float left = std::max(0.0f, insets[3] * scale - static_cast<float>(viewport_.x));
    const float right =
        std::max(0.0f, insets[1] * scale -
                           static_cast<float>(output_width_ - viewport_.x - viewport_.width));
    const float top = std::max(0.0f, insets[0] * scale - static_cast<float>(viewport_.y));
    const float bottom =
        std::max(0.0f, insets[2] * scale -
                           static_cast<float>(output_height_ - viewport_.y - viewport_.height));
    const float width = static_cast<float>(viewport_.width);
    const float height = static_cast<float>(viewport_.height);
    // Screen rects have their origin at the bottom left.
    Screen::SetSafeArea(Rect{left, bottom, std::max(1.0f, width - left - right),
                             std::max(1.0f, height - top - bottom)});
}

// The page calls this on visibilitychange and pagehide: a hidden tab gets no frames, so the
// pause (and the save it writes) must happen here, not in the loop.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_page_visibility(int visible) {
    Application::Pause(!visible);
}

// The page calls this when the safe-area insets or its size change.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_page_layout_changed() {
    page_layout_changed = true;
}
#endif

void SdlApp::SetFocused(bool focused) {
    focused_ = focused;
    using Kind = SessionEvent::Kind;
    Send(SessionEvent::Simple(!focused_ || minimised_ ? Kind::Pause : Kind::Resume));
}

void SdlApp::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            QuitFromOutside();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            if (scene_) scene_->Invalidate();
            break;
        case SDL_WINDOWEVENT:
            // Shown, exposed, resized, restored: the window may have lost the kept frame.
            if (scene_) scene_->Invalidate();
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetFocused(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    SetFocused(focused_);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    minimised_ = false;
                    SetFocused(focused_);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    QuitFromOutside();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                Send(SessionEvent::Pointer(event.type == SDL_MOUSEBUTTONDOWN
                                               ? SessionEvent::Kind::PointerDown
                                               : SessionEvent::Kind::PointerUp,
                                           ToScreen(static_cast<float>(event.button.x),
                                                    static_cast<float>(event.button.y))));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Send(SessionEvent::Pointer(SessionEvent::Kind::PointerMove,
                                           ToScreen(static_cast<float>(event.motion.x),
                                                    static_cast<float>(event.motion.y))));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Touch positions are 0..1 of the window; the first finger down is the pointer.
            int window_w = 1, window_h = 1;
            SDL_GetWindowSize(window_, &window_w, &window_h);
            const Vector2 at = ToScreen(event.tfinger.x * static_cast<float>(window_w),
                                        event.tfinger.y * static_cast<float>(window_h));
            const long long finger = static_cast<long long>(event.tfinger.fingerId);
            using Kind = SessionEvent::Kind;
            if (event.type == SDL_FINGERDOWN && pointer_finger_ < 0) {
                pointer_finger_ = finger;
                Send(SessionEvent::Pointer(Kind::PointerDown, at));
            } else if (finger == pointer_finger_) {
                if (event.type == SDL_FINGERUP) {
                    pointer_finger_ = -1;
                    Send(SessionEvent::Pointer(Kind::PointerUp, at));
                } else {
                    Send(SessionEvent::Pointer(Kind::PointerMove, at));
                }
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            if (down && event.key.keysym.sym == SDLK_q && (event.key.keysym.mod & KMOD_CTRL)) {
                QuitFromOutside();
                break;
            }
            if (!event.key.repeat) Send(SessionEvent::Key(down, KeyName(event.key.keysym.sym)));
            // Editing keys as typed text, held ones repeating as a text field expects.
            if (down && event.key.keysym.sym == SDLK_BACKSPACE) Send(SessionEvent::Text("\b"));
            if (down && !event.key.repeat &&
                (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER))
                Send(SessionEvent::Text("\n"));
            break;
        }
        case SDL_TEXTINPUT: {
            std::string_view text = event.text.text;
            constexpr std::size_t kPiece = SessionEvent::kKeyBytes - 1;
            for (; !text.empty(); text.remove_prefix(std::min(kPiece, text.size())))
                Send(SessionEvent::Text(text.substr(0, kPiece)));
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
