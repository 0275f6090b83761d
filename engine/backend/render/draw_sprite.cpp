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

// Truncated like the software renderer's own sizes; 0 (no cached copy) when out of range.
int CachedSide(float side) {
    return side >= 1 && side <= BlitCache::kMaxSide ? static_cast<int>(side) : 0;
}

struct Tint {
    uint8_t r, g, b, a;
};

// On a software renderer the copy comes ready-scaled and flipped from the blit cache: an
// unscaled blend is several times faster there. Elsewhere the plain copy is the fast path and
// the flipping one is kept for sprites that really flip.
void Copy(const DrawContext& context, const std::shared_ptr<Texture>& image, bool white,
          SDL_Rect source, SDL_FRect target, SDL_RendererFlip flip, Tint tint) {
    const BlitKey key{.texture_id = image->GetInstanceID(),
                      .source_x = source.x,
                      .source_y = source.y,
                      .source_w = source.w,
                      .source_h = source.h,
                      .width = CachedSide(target.w),
                      .height = CachedSide(target.h),
                      .flip_x = (flip & SDL_FLIP_HORIZONTAL) != 0,
                      .flip_y = (flip & SDL_FLIP_VERTICAL) != 0,
                      .white = white};
    SDL_Texture* texture = nullptr;
    if (const Blit* blit = context.blits.Get(image, key)) {
        texture = blit->texture;
        source = {0, 0, key.width, key.height};
        target.w = static_cast<float>(key.width);
        target.h = static_cast<float>(key.height);
        flip = SDL_FLIP_NONE;
        SDL_SetTextureBlendMode(
            texture, blit->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    } else {
        texture = white ? context.textures.GetWhite(image) : context.textures.Get(image);
        if (!texture) return;
    }
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(context.renderer, texture, &source, &target);
    else
        SDL_RenderCopyExF(context.renderer, texture, &source, &target, 0, nullptr, flip);
}

}  // namespace

void ReadMaterial(const Material* material, SpriteDraw& draw) {
    if (!material) return;
    static const int kFlashId = Shader::PropertyToID("_FlashAmount");
    static const int kFillId = Shader::PropertyToID("_FillAmount");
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
    const Color32 c = color.ToBytes();
    if (c.a == 0) return;
    // An opaque fill needs no blending, which the software renderer does far faster.
    SDL_SetRenderDrawBlendMode(context.renderer,
                               c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(context.renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect rect{where.x, where.y, where.width, where.height};
    SDL_RenderFillRectF(context.renderer, &rect);
}

}  // namespace engine
