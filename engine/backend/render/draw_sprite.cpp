// Sprites drawn through SDL: tint, flip, the white flash and the left-to-right fill.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/render/draw_context.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The plain copy is the software renderer's fast path; the flipping one goes through a
// temporary surface, so it is kept for sprites that really flip.
void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
          const SDL_FRect& target, SDL_RendererFlip flip) {
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer, texture, &source, &target);
    else
        SDL_RenderCopyExF(renderer, texture, &source, &target, 0, nullptr, flip);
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
    SDL_Texture* texture = context.textures.Get(sprite.texture);
    if (!texture || !(draw.fill > 0) || !(draw.color.a > 0)) return;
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
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    Copy(context.renderer, texture, source, target, flip);
    if (draw.flash > 0) {
        if (SDL_Texture* white = context.textures.GetWhite(sprite.texture)) {
            SDL_SetTextureAlphaMod(white, Byte(std::min(draw.flash, 1.0f) * draw.color.a));
            Copy(context.renderer, white, source, target, flip);
        }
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
