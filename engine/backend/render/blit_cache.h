// For a software renderer: sprites kept ready-scaled, flipped and whitened to the pixel size
// they are drawn at, so each frame's copy is an unscaled blend, several times faster in SDL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;
struct Bitmap;

// One way of drawing a texture: its source rect (pixels, y down) at width × height, of which
// the window (pixels of that scaled, flipped image) is what the copy keeps.
struct BlitKey {
    int texture_id = 0;
    int source_x = 0, source_y = 0, source_w = 0, source_h = 0;
    int width = 0, height = 0;
    int window_x = 0, window_y = 0, window_w = 0, window_h = 0;
    bool flip_x = false, flip_y = false, white = false;
    bool operator==(const BlitKey&) const = default;
};

struct Blit {
    SDL_Texture* texture = nullptr;  // the shown part of the window
    bool opaque = false;             // every pixel solid: may be copied without blending
    bool blank = false;              // every pixel clear: nothing to draw, and no texture
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } shown;  // where in the window the texture's pixels go
    // The longest run of the texture's rows that are opaque all across: copied unblended, as a
    // landscape layer's ground below its skyline is.
    struct {
        int y = 0, h = 0;
    } solid;
};

class BlitCache {
  public:
    static constexpr int kEvictAfterFrames = 30;    // sizes of a finished tween go soon
    static constexpr int kMaxSide = 2048;           // larger draws keep only their on-screen window
    static constexpr int kMaxScaledSide = 1 << 24;  // past this, sizes are not drawn at all

    explicit BlitCache(SDL_Renderer* renderer);
    ~BlitCache();
    BlitCache(const BlitCache&) = delete;
    BlitCache& operator=(const BlitCache&) = delete;

    // Null on a GPU renderer, for a source outside the texture, a window outside the size or
    // a size out of range; a blank one for a window with no pixel to show.
    const Blit* Get(const std::shared_ptr<Texture>& texture, const BlitKey& key);
    // Once per drawn frame: frees what dead or long-unused textures left.
    void EndFrame();
    size_t size() const { return entries_.size(); }

  private:
    struct Hash {
        size_t operator()(const BlitKey& k) const;
    };
    struct Entry {
        std::weak_ptr<Texture> texture;
        Blit blit;
        int64_t last_used = 0;
        bool partial = false;  // a window of a larger size: a moving one is new every frame
    };
    Blit Build(const Bitmap& pixels, const BlitKey& key);

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::unordered_map<BlitKey, Entry, Hash> entries_;
    int64_t frame_ = 0;
};

}  // namespace engine
