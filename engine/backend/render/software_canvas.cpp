// A frame rendered in memory with SDL's software renderer, through the window's SceneRenderer.
#include "engine/backend/render/software_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/backend/render/scene_renderer.h"
#include "engine/core/log.h"

namespace engine {

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : width_(std::clamp(width, 1, Bitmap::kMaxSide)),
      height_(std::clamp(height, 1, Bitmap::kMaxSide)) {
    // ARGB8888 is a target of SDL's generated blitters: scaled, tinted, blended sprite copies
    // then take the fast path rather than the generic per-pixel one.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log(std::string("render: no software renderer: ") + SDL_GetError());
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_);
}

SoftwareCanvas::~SoftwareCanvas() {
    scene_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool SoftwareCanvas::Render() {
    if (!scene_ || !scene_->Draw(width_, height_)) return false;
    SDL_RenderPresent(renderer_);
    return true;
}

Bitmap SoftwareCanvas::Pixels() const {
    Bitmap out(width_, height_);
    if (!surface_) return out;
    SDL_LockSurface(surface_);
    SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width_ * 4);
    SDL_UnlockSurface(surface_);
    return out;
}

bool SoftwareCanvas::SavePng(const std::filesystem::path& path) const {
    return engine::SavePng(Pixels(), path);
}

bool SavePng(const Bitmap& pixels, const std::filesystem::path& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
        pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    // The file is closed here so its last buffered bytes are checked too: a full disk often
    // shows only there.
    SDL_RWops* file = surface ? SDL_RWFromFile(path.string().c_str(), "wb") : nullptr;
    bool saved = file && IMG_SavePNG_RW(surface, file, 0) == 0;
    if (file && SDL_RWclose(file) != 0) saved = false;
    if (!saved) Log("screenshot: cannot write " + path.string() + ": " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

std::optional<Bitmap> LoadPng(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Bitmap out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(out.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace engine
