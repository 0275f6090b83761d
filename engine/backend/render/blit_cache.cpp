// Sprites kept ready-scaled for a software renderer, so per-frame copies are unscaled blends.
#include "engine/backend/render/blit_cache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace engine {

size_t BlitCache::Hash::operator()(const BlitKey& k) const {
    size_t h = std::hash<int>{}(k.texture_id);
    for (int v : {k.source_x, k.source_y, k.source_w, k.source_h, k.width, k.height,
                  k.flip_x | k.flip_y << 1 | k.white << 2})
        h ^= static_cast<size_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

BlitCache::BlitCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

BlitCache::~BlitCache() {
    for (auto& [key, entry] : entries_)
        if (entry.blit.texture) SDL_DestroyTexture(entry.blit.texture);
}

const Blit* BlitCache::Get(const std::shared_ptr<Texture>& texture, const BlitKey& key) {
    if (!software_ || !texture || !texture->pixels()) return nullptr;
    const Bitmap& pixels = *texture->pixels();
    if (key.width <= 0 || key.height <= 0 || key.width > kMaxSide || key.height > kMaxSide ||
        key.source_w <= 0 || key.source_h <= 0 || key.source_x < 0 || key.source_y < 0 ||
        key.source_w > pixels.width - key.source_x || key.source_h > pixels.height - key.source_y)
        return nullptr;
    auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    if (added) {
        entry.texture = texture;
        entry.blit = Build(pixels, key);
    }
    entry.last_used = frame_;
    return entry.blit.texture ? &entry.blit : nullptr;
}

namespace {

// Mirrors 32-bit pixels in place, as SDL's flipped copy does after scaling.
void Flip(SDL_Surface& surface, bool flip_x, bool flip_y) {
    auto row = [&](int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) +
                                           y * surface.pitch);
    };
    if (flip_x)
        for (int y = 0; y < surface.h; ++y) std::reverse(row(y), row(y) + surface.w);
    if (flip_y)
        for (int y = 0; y < surface.h / 2; ++y)
            std::swap_ranges(row(y), row(y) + surface.w, row(surface.h - 1 - y));
}

}  // namespace

Blit BlitCache::Build(const Bitmap& pixels, const BlitKey& key) {
    // The source rect cut out and whitened here; SDL's own nearest-pixel stretch then scales
    // it, so the pixels match what SDL's scaled copy would have drawn.
    std::vector<uint32_t> cut(static_cast<size_t>(key.source_w) * key.source_h);
    bool opaque = true;
    for (int y = 0; y < key.source_h; ++y) {
        for (int x = 0; x < key.source_w; ++x) {
            uint32_t pixel = pixels.At(key.source_x + x, key.source_y + y);
            const uint8_t alpha = UnpackPixel(pixel).a;
            if (key.white) pixel = PackPixel({255, 255, 255, alpha});
            opaque = opaque && alpha == 255;
            cut[static_cast<size_t>(y) * key.source_w + x] = pixel;
        }
    }
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        cut.data(), key.source_w, key.source_h, 32, key.source_w * 4, SDL_PIXELFORMAT_RGBA32);
    // ARGB8888 matches the software targets' channel order: SDL's fastest blending blitter.
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888);
    Blit out;
    if (source && scaled) {
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(source, nullptr, scaled, nullptr) == 0) {
            Flip(*scaled, key.flip_x, key.flip_y);
            out.texture = SDL_CreateTextureFromSurface(renderer_, scaled);
        }
    }
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    out.opaque = opaque;
    if (source) SDL_FreeSurface(source);
    if (scaled) SDL_FreeSurface(scaled);
    return out;
}

void BlitCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [&](auto& item) {
        const Entry& entry = item.second;
        if (!entry.texture.expired() && frame_ - entry.last_used <= kEvictAfterFrames) return false;
        if (entry.blit.texture) SDL_DestroyTexture(entry.blit.texture);
        return true;
    });
}

}  // namespace engine
