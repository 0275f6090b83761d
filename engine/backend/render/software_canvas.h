// A frame rendered in memory with SDL's software renderer: needs no display, and draws through
// the same SceneRenderer as the window, so headless screenshots show what a player would see.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/bitmap.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SceneRenderer;

class SoftwareCanvas {
  public:
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws the current world's loaded scenes; false, with the last frame kept, when there is
    // no scene to draw (see SceneRenderer::Draw).
    bool Render();
    // The last rendered frame, row 0 on top.
    Bitmap Pixels() const;
    bool SavePng(const std::filesystem::path& path) const;

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

// Writes RGBA pixels as a PNG; false with a log line on failure. Shared by both backends.
bool SavePng(const Bitmap& pixels, const std::filesystem::path& path);
// Reads any PNG as RGBA pixels; nullopt when the file is missing or not an image.
std::optional<Bitmap> LoadPng(const std::filesystem::path& path);

}  // namespace engine
