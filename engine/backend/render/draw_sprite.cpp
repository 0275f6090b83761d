// Sprites drawn through SDL: tint, flip, the white flash and the left-to-right fill.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/render/draw_context.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

struct Tint {
    uint8_t r, g, b, a;
};

// Fewer solid rows than this are blended with the rest: not worth two more calls.
constexpr int kSolidRows = 8;

void Send(const DrawContext& context, SDL_Texture* texture, const SDL_Rect& source,
          const SDL_FRect& target, SDL_RendererFlip flip, Tint tint) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    context.draws.Copy(texture, &source, target, flip);
}

// Copies a cached blit 1:1 with its top left at (x, y). Untinted, its solid rows are copied
// without blending: the same pixels for far less, and the calls under them are left out.
void SendBlit(const DrawContext& context, const Blit& blit, int x, int y, Tint tint) {
    const auto& shown = blit.shown;
    auto send = [&](int top, int rows, bool blend) {
        if (rows <= 0) return;
        SDL_SetTextureBlendMode(blit.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        const SDL_FRect at{static_cast<float>(x + shown.x), static_cast<float>(y + shown.y + top),
                           static_cast<float>(shown.w), static_cast<float>(rows)};
        Send(context, blit.texture, {0, top, shown.w, rows}, at, SDL_FLIP_NONE, tint);
    };
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (blit.opaque && tint.a == 255) return send(0, shown.h, false);
    if (!plain || blit.solid.h < kSolidRows) return send(0, shown.h, true);
    send(0, blit.solid.y, true);
    send(blit.solid.y, blit.solid.h, false);
    send(blit.solid.y + blit.solid.h, shown.h - blit.solid.y - blit.solid.h, true);
}

// The part of a width × height copy at (x, y) that a cached copy keeps: all of it while it fits
// the cache, so a moving sprite reuses it; only what the viewport shows once it is larger.
SDL_Rect CachedWindow(int x, int y, int width, int height, const WorldView& view) {
    if (width <= BlitCache::kMaxSide && height <= BlitCache::kMaxSide) return {0, 0, width, height};
    const int left = std::max(0, -x), top = std::max(0, -y);
    const int right = std::min(width, static_cast<int>(view.width) - x);
    const int bottom = std::min(height, static_cast<int>(view.height) - y);
    return {left, top, right - left, bottom - top};
}

// On a software renderer the copy comes ready-scaled and flipped from the blit cache: an
// unscaled blend is several times faster there, and SDL's own scaled and flipped copies build
// full-size intermediates, which a sprite stretched far past the screen cannot afford. Elsewhere
// the plain copy is the fast path and the flipping one is kept for sprites that really flip.
void Copy(const DrawContext& context, const std::shared_ptr<Texture>& image, bool white,
          SDL_Rect source, SDL_FRect target, SDL_RendererFlip flip, Tint tint) {
    // Off screen, not a number or absurdly large: nothing any renderer should be handed.
    const float most = static_cast<float>(BlitCache::kMaxScaledSide);
    if (!(target.x < context.view.width && target.y < context.view.height &&
          target.x + target.w > 0 && target.y + target.h > 0 && target.w <= most &&
          target.h <= most))
        return;
    // Whole pixels truncated as SDL's software renderer places copies.
    const int x = static_cast<int>(target.x), y = static_cast<int>(target.y);
    const int width = static_cast<int>(target.w), height = static_cast<int>(target.h);
    if (width >= 1 && height >= 1) {
        const SDL_Rect window = CachedWindow(x, y, width, height, context.view);
        if (window.w <= 0 || window.h <= 0) return;
        const BlitKey key{.texture_id = image->GetInstanceID(),
                          .source_x = source.x,
                          .source_y = source.y,
                          .source_w = source.w,
                          .source_h = source.h,
                          .width = width,
                          .height = height,
                          .window_x = window.x,
                          .window_y = window.y,
                          .window_w = window.w,
                          .window_h = window.h,
                          .flip_x = (flip & SDL_FLIP_HORIZONTAL) != 0,
                          .flip_y = (flip & SDL_FLIP_VERTICAL) != 0,
                          .white = white};
        if (const Blit* blit = context.blits.Get(image, key)) {
            if (!blit->blank) SendBlit(context, *blit, x + window.x, y + window.y, tint);
            return;
        }
    }
    SDL_Texture* texture = white ? context.textures.GetWhite(image) : context.textures.Get(image);
    if (texture) Send(context, texture, source, target, flip, tint);
}

}  // namespace

void ReadMaterial(const Material* material, SpriteDraw& draw) {
    if (!material) return;
    static const int kFlashId = Shader::PropertyToID(kFlashAmount);
    static const int kFillId = Shader::PropertyToID(kFillAmount);
    if (material->HasProperty(kFlashId)) draw.flash = material->GetFloat(kFlashId);
    if (material->HasProperty(kFillId)) draw.fill = material->GetFloat(kFillId);
}

void DrawSprite(const DrawContext& context, const Sprite& sprite, const PixelRect& where,
                const SpriteDraw& draw) {
    if (!context.textures.Get(sprite.texture) || !(draw.fill > 0) || !(draw.color.a > 0)) return;
    const float fill = std::min(draw.fill, 1.0f);
    const float texture_height = static_cast<float>(sprite.texture->height());
    // Sprite rects count from the texture's bottom; SDL's from its top.
    SDL_Rect source{
        static_cast<int>(std::lround(sprite.rect.x)),
        static_cast<int>(std::lround(texture_height - sprite.rect.y - sprite.rect.height)),
        static_cast<int>(std::lround(sprite.rect.width * fill)),
        static_cast<int>(std::lround(sprite.rect.height))};
    if (source.w <= 0 || source.h <= 0) return;
    SDL_FRect target{where.x, where.y, where.width * fill, where.height};
    // A flipped bar still fills from its left on screen: take the source from the other end.
    if (draw.flip_x) source.x += static_cast<int>(std::lround(sprite.rect.width)) - source.w;
    const auto flip = static_cast<SDL_RendererFlip>((draw.flip_x ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (draw.flip_y ? SDL_FLIP_VERTICAL : 0));
    const Color32 c = draw.color.ToBytes();
    Copy(context, sprite.texture, false, source, target, flip, {c.r, c.g, c.b, c.a});
    if (draw.flash > 0) {
        const uint8_t alpha = Byte(std::min(draw.flash, 1.0f) * draw.color.a);
        Copy(context, sprite.texture, true, source, target, flip, {255, 255, 255, alpha});
    }
}

void FillPixelRect(const DrawContext& context, const PixelRect& where, Color color) {
    context.draws.Fill({where.x, where.y, where.width, where.height}, color.ToBytes());
}

}  // namespace engine
