// GPU copies of the engine's textures for one SDL renderer: uploaded on first draw, with a
// white silhouette made on demand for the flash effect, and freed once the texture dies.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;
struct Bitmap;

class TextureCache {
  public:
    static constexpr int kEvictAfterFrames = 600;  // ten seconds unused at 60 fps

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the texture has no pixels or the upload failed.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
    // The same shape in plain white, alpha kept: drawn over the sprite to flash it.
    SDL_Texture* GetWhite(const std::shared_ptr<Texture>& texture);
    // Once per drawn frame: frees the copies of dead or long-unused textures.
    void EndFrame();
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        SDL_Texture* normal = nullptr;
        SDL_Texture* white = nullptr;
        int64_t last_used = 0;
    };
    Entry* Find(const std::shared_ptr<Texture>& texture);
    SDL_Texture* Upload(const Bitmap& pixels, bool white);
    static void Free(Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<int, Entry> entries_;  // by the texture's instance id
    int64_t frame_ = 0;
};

}  // namespace engine
