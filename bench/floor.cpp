// The floor for this stack: the least an SDL2 program does to show a frame of the game's size
// in the game's window. It opens the same window on the same renderer as the game (`--renderer
// software`, what the game's `auto` takes without a GPU, or `gpu`), copies one full-window
// texture to it 1:1 each frame, presents at the game's pace (vsync where asked, capped at 60 a
// second) and quits; the window benchmark sets the game against it.
//
//   floor [--frames N] [--renderer software|gpu]   (default: 1 frame, software)
//
// Prints "first frame T" with T the steady clock's seconds, as `brindlemoor play --frames` does.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    int frames = 1;
    bool software = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--renderer") == 0)
            software = std::strcmp(argv[i + 1], "gpu") != 0;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("Brindlemoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) return 1;
    // As the game asks for them (engine/backend/sdl/sdl_app.cpp).
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1,
        software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Texture* frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
    if (!frame) return 1;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF141A26u + static_cast<std::uint32_t>(i % 64);
    SDL_UpdateTexture(frame, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);  // an opaque frame, as the game's is
    const double frame_seconds = 1.0 / 60;
    for (int n = 0; n < frames; ++n) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_RenderCopy(renderer, frame, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (n == 0) {
            // Shown once it has a frame, and given it again, as the game does.
            SDL_ShowWindow(window);
            SDL_RenderCopy(renderer, frame, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            const double now =
                std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
                    .count();
            std::printf("first frame %.6f\n", now);
            std::fflush(stdout);
        }
        const double spent =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (spent < frame_seconds) SDL_Delay(static_cast<Uint32>((frame_seconds - spent) * 1000));
    }
    SDL_DestroyTexture(frame);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
