// Sprites kept ready-scaled for a software renderer, so per-frame copies are unscaled blends.
#include "engine/backend/render/blit_cache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/backend/render/draw_list.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace engine {

// Scales a piece of a bitmap once in software, uploads the visible part as an SDL texture and
// hands it out again for as long as the same key is asked for. Get checks the key, builds on a
// miss and marks the entry as used in the current frame. EndFrame advances the frame count those
// marks are compared with and destroys what has gone stale, so it has to run once per drawn frame.
// The cache owns the SDL textures, while it only watches the source textures through weak
// pointers.
size_t BlitCache::Hash::operator()(const BlitKey& k) const {
    size_t h = std::hash<int>{}(k.texture_id);
    // The three flags share one int as bits 1, 2 and 4. A field left out here would only cost more
    // collisions, since equality compares the whole key.
    for (int v : {k.source_x, k.source_y, k.source_w, k.source_h, k.width, k.height, k.window_x,
                  k.window_y, k.window_w, k.window_h, k.flip_x | k.flip_y << 1 | k.white << 2})
        h ^= static_cast<size_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// A null renderer, a failed query or a GPU renderer leaves software_ false, and Get then returns
// null for everything.
BlitCache::BlitCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Destroying a renderer also frees its textures, so the cache must go before the renderer does.
BlitCache::~BlitCache() {
    for (auto& [key, entry] : entries_)
        if (entry.blit.texture) SDL_DestroyTexture(entry.blit.texture);
}

namespace {

// Subtracting, instead of adding offset and length, cannot overflow. In a whole of 32, offset 24
// fits a length of 8 but not 9.
bool Inside(int offset, int length, int whole) {
    return offset >= 0 && length > 0 && length <= whole - offset;
}

// Source rows or columns for each pixel of a window: the nearest source pixel to that pixel's
// centre, exact at any stretch (SDL's 16.16 steps drift by pixels on a sprite stretched hundreds of
// times its size), and the same for any window of the copy.
void SourceSteps(int source_offset, int source_length, int length, int window_offset, bool flip,
                 std::vector<int>& out) {
    for (size_t i = 0; i < out.size(); ++i) {
        const int scaled = window_offset + static_cast<int>(i);
        // A flip counts from the far end of the whole scaled image, not of the window, so
        // neighbouring windows of a flipped sprite still join up.
        const uint64_t at = static_cast<uint64_t>(flip ? length - 1 - scaled : scaled);
        // The centre of pixel n is (2n + 1) / 2, kept in whole numbers. Four source pixels drawn
        // at eight give 0 0 1 1 2 2 3 3, and eight drawn at four give 1 3 5 7. The product needs
        // 64 bits at large sizes.
        out[i] = source_offset + static_cast<int>((2 * at + 1) * source_length / (2 * length));
    }
}

}  // namespace

// The pointer leads into the map, whose entries stay put when others are added, so it holds until
// EndFrame drops the entry.
const Blit* BlitCache::Get(const std::shared_ptr<Texture>& texture, const BlitKey& key) {
    if (!software_ || !texture || !texture->pixels()) return nullptr;
    const Bitmap& pixels = *texture->pixels();
    // These checks are what Build relies on: lengths of at least 1 to divide by, source indices
    // inside the bitmap and a bounded surface size.
    if (key.width > kMaxScaledSide || key.height > kMaxScaledSide ||
        !Inside(key.source_x, key.source_w, pixels.width) ||
        !Inside(key.source_y, key.source_h, pixels.height) ||
        !Inside(key.window_x, key.window_w, key.width) ||
        !Inside(key.window_y, key.window_h, key.height) || key.window_w > Bitmap::kMaxSide ||
        key.window_h > Bitmap::kMaxSide)
        return nullptr;
    auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    if (added) {
        entry.texture = texture;
        entry.blit = Build(pixels, key);
        entry.partial = key.window_w != key.width || key.window_h != key.height;
    }
    entry.last_used = frame_;
    // Neither a texture nor blank means the build failed; the entry remains, so it is not tried
    // again while it is kept.
    return entry.blit.texture || entry.blit.blank ? &entry.blit : nullptr;
}

Blit BlitCache::Build(const Bitmap& pixels, const BlitKey& key) {
    std::vector<int> columns(key.window_w), rows(key.window_h);
    SourceSteps(key.source_x, key.source_w, key.width, key.window_x, key.flip_x, columns);
    SourceSteps(key.source_y, key.source_h, key.height, key.window_y, key.flip_y, rows);
    // ARGB8888 matches the software targets' channel order: SDL's fastest blending blitter.
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, key.window_w, key.window_h, 32, SDL_PIXELFORMAT_ARGB8888);
    Blit out;
    if (!scaled) return out;
    bool opaque = true;
    // The bounds start inside out, so right is still -1 after the loop if no pixel was visible.
    int left = key.window_w, right = -1, top = key.window_h, bottom = -1;  // the pixels shown
    for (int y = 0; y < key.window_h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(scaled->pixels) +
                                                static_cast<size_t>(y) * scaled->pitch);
        for (int x = 0; x < key.window_w; ++x) {
            Color32 c = UnpackPixel(pixels.At(columns[x], rows[y]));
            if (key.white) c = {255, 255, 255, c.a};
            opaque = opaque && c.a == 255;
            row[x] = static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 |
                     static_cast<uint32_t>(c.g) << 8 | c.b;
            if (c.a == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    out.opaque = opaque;
    if (right < 0) {
        out.blank = true;
        SDL_FreeSurface(scaled);
        return out;
    }
    // Only the part with something to show: a blend leaves clear pixels as they are, and a
    // landscape layer's clear sky is no longer walked pixel by pixel each frame.
    out.shown = {left, top, right - left + 1, bottom - top + 1};
    // Finds the longest run of solid rows, the first one on a tie. With top 5 and solid rows 8 to
    // 10, run is 3 at y = 10 and the start is 10 - 5 + 1 - 3 = 3, counted from the texture's first
    // row.
    for (int y = top, run = 0; y <= bottom; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(scaled->pixels) +
                                              static_cast<size_t>(y) * scaled->pitch) +
            left;
        const bool solid =
            std::all_of(row, row + out.shown.w, [](uint32_t p) { return p >> 24 == 255; });
        run = solid ? run + 1 : 0;
        if (run > out.solid.h) out.solid = {y - top + 1 - run, run};
    }
    // This surface borrows the pixels of the scaled one and keeps its pitch to step over the
    // columns left out. The scaled surface may therefore be freed only after the texture has been
    // made.
    SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<uint8_t*>(scaled->pixels) + static_cast<size_t>(top) * scaled->pitch +
            static_cast<size_t>(left) * 4,
        out.shown.w, out.shown.h, 32, scaled->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (shown) {
        out.texture = StampNewTexture(SDL_CreateTextureFromSurface(renderer_, shown));
        SDL_FreeSurface(shown);
    }
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(scaled);
    return out;
}

void BlitCache::EndFrame() {
    // Counting first makes an entry used in the frame just drawn one frame old. A partial one thus
    // survives into the next frame and goes at the end of it if not used again, while a full one
    // may reach an age of 30.
    ++frame_;
    std::erase_if(entries_, [&](auto& item) {
        const Entry& entry = item.second;
        const int64_t keep = entry.partial ? 1 : kEvictAfterFrames;
        // An entry whose source texture is gone is freed at once, however recently it was drawn.
        if (!entry.texture.expired() && frame_ - entry.last_used <= keep) return false;
        if (entry.blit.texture) SDL_DestroyTexture(entry.blit.texture);
        return true;
    });
}

}  // namespace engine
