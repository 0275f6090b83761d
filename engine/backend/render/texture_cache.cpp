// GPU copies of the engine's textures for one SDL renderer, freed once the texture dies.
#include "engine/backend/render/texture_cache.h"

#include <SDL.h>

#include <vector>

#include "engine/backend/render/draw_list.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace engine {

// Keeps uploaded SDL textures keyed by instance id. Both getters go through Find, which uploads
// the plain copy on the first request and stamps the entry with the current frame; the white copy
// joins the same entry when first asked for. EndFrame advances that frame count and drops entries,
// so a returned pointer may dangle after it.
TextureCache::~TextureCache() {
    for (auto& [id, entry] : entries_) Free(entry);
}

void TextureCache::Free(Entry& entry) {
    if (entry.normal) SDL_DestroyTexture(entry.normal);
    if (entry.white) SDL_DestroyTexture(entry.white);
    entry.normal = entry.white = nullptr;
}

TextureCache::Entry* TextureCache::Find(const std::shared_ptr<Texture>& texture) {
    if (!texture || !texture->pixels() || texture->width() <= 0 || texture->height() <= 0)
        return nullptr;
    auto [it, added] = entries_.try_emplace(texture->GetInstanceID());
    Entry& entry = it->second;
    // Only a new entry uploads, so a failed upload stays null until the entry is evicted.
    if (added) {
        entry.texture = texture;
        entry.normal = Upload(*texture->pixels(), false);
    }
    entry.last_used = frame_;
    return &entry;
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    Entry* entry = Find(texture);
    return entry ? entry->normal : nullptr;
}

SDL_Texture* TextureCache::GetWhite(const std::shared_ptr<Texture>& texture) {
    Entry* entry = Find(texture);
    if (!entry) return nullptr;
    // Unlike the plain copy, a failed white upload is tried again on the next call.
    if (!entry->white) entry->white = Upload(*texture->pixels(), true);
    return entry->white;
}

SDL_Texture* TextureCache::Upload(const Bitmap& pixels, bool white) {
    SDL_Texture* out = StampNewTexture(SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
    if (!out) return nullptr;
    // Bytes per row, four per pixel with no padding: a width of 32 gives 128.
    const int pitch = pixels.width * 4;
    if (white) {
        std::vector<uint32_t> shape(pixels.rgba.size());
        for (size_t i = 0; i < shape.size(); ++i)
            shape[i] = PackPixel({255, 255, 255, UnpackPixel(pixels.rgba[i]).a});
        SDL_UpdateTexture(out, nullptr, shape.data(), pitch);
    } else {
        SDL_UpdateTexture(out, nullptr, pixels.rgba.data(), pitch);
    }
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    return out;
}

void TextureCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        // An entry last used in frame 100 survives through frame 700 and goes at 701.
        if (!entry.texture.expired() && frame_ - entry.last_used <= kEvictAfterFrames) {
            ++it;
            continue;
        }
        Free(entry);
        // Erasing yields the next iterator, so only the kept branch increments.
        it = entries_.erase(it);
    }
}

}  // namespace engine
