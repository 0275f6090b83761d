// What the drawing helpers share for one frame: the SDL renderer, the view, the caches and the
// frame's list of draw calls, which the scene renderer draws once they are all made.
#pragma once

#include "engine/backend/render/blit_cache.h"
#include "engine/backend/render/draw_list.h"
#include "engine/backend/render/fonts.h"
#include "engine/backend/render/text_cache.h"
#include "engine/backend/render/texture_cache.h"
#include "engine/backend/render/view.h"
#include "engine/core/color.h"

struct SDL_Renderer;

namespace engine {

class Sprite;
class Material;

struct DrawContext {
    SDL_Renderer* renderer;
    const WorldView& view;
    TextureCache& textures;
    BlitCache& blits;
    TextCache& texts;
    Fonts& fonts;
    DrawList& draws;
};

// A rectangle in viewport pixels, y down.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct SpriteDraw {
    Color color;
    bool flip_x = false, flip_y = false;
    float flash = 0;  // 0..1 towards white
    float fill = 1;   // share shown from the left; below 0 nothing
};

// Parameters the game sets on materials; read once per sprite.
void ReadMaterial(const Material* material, SpriteDraw& draw);

void DrawSprite(const DrawContext& context, const Sprite& sprite, const PixelRect& where,
                const SpriteDraw& draw);
void FillPixelRect(const DrawContext& context, const PixelRect& where, Color color);

}  // namespace engine
