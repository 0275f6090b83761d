// Draws the UI canvases over the world, in the event system's order: images with their fills,
// rich texts, group alpha and the clipping of scroll areas.
#include "engine/backend/render/ui_painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_order.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

PixelRect ToPixels(const WorldView& view, const Rect& world) {
    const Vector2 top_left = view.ToPixels({world.x, world.yMax()});
    return {top_left.x, top_left.y, world.width * view.pixels_per_unit,
            world.height * view.pixels_per_unit};
}

SDL_Color ToSdl(Color color) {
    const Color32 c = color.ToBytes();
    return {c.r, c.g, c.b, c.a};
}

// The point where a ray from the rect's centre at `angle` (radians, counter-clockwise from +x,
// y up) leaves the rect, as fractions 0..1 across it from its lower-left corner.
Vector2 EdgePoint(float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * reach, 0.5f + dy * reach};
}

// Radial fill: a fan from the centre over the swept part of the rect. Its outline runs along
// the rect's edges, so only the start, the end and the corners swept past are needed.
void DrawRadial(const DrawContext& context, const Image& image, const PixelRect& where,
                Color color) {
    const float fill = std::min(image.fillAmount, 1.0f);
    if (!(fill > 0)) return;
    static constexpr std::array<float, 4> kOriginAngles{kPi, 0, -kPi / 2, kPi / 2};  // L R B T
    const float start = kOriginAngles[static_cast<int>(image.fillOrigin)];
    const float direction = image.fillClockwise ? -1.0f : 1.0f;
    const float sweep = fill * 2 * kPi;

    std::array<float, 7> steps{};  // distances along the sweep
    int count = 0;
    steps[count++] = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const float corner_angle = kPi / 4 + corner * kPi / 2;
        float along = std::fmod((corner_angle - start) * direction + 4 * kPi, 2 * kPi);
        if (along > 0 && along < sweep) steps[count++] = along;
    }
    steps[count++] = sweep;
    // At most seven entries: an insertion sort, which also keeps g++'s bounds checker content.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && steps[j - 1] > steps[j]; --j) std::swap(steps[j - 1], steps[j]);

    SDL_Texture* texture = image.sprite ? context.textures.Get(image.sprite->texture) : nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // texture coordinates of the rect's corners
    if (texture) {
        const Sprite& sprite = *image.sprite;
        const float tw = static_cast<float>(sprite.texture->width());
        const float th = static_cast<float>(sprite.texture->height());
        u0 = sprite.rect.x / tw;
        u1 = (sprite.rect.x + sprite.rect.width) / tw;
        v0 = 1 - sprite.rect.y / th;  // bottom of the sprite, from the texture's top
        v1 = 1 - (sprite.rect.y + sprite.rect.height) / th;
    }
    const SDL_Color tint = ToSdl(color);
    auto vertex = [&](Vector2 f) {
        return SDL_Vertex{{where.x + f.x * where.width, where.y + (1 - f.y) * where.height},
                          tint,
                          {u0 + (u1 - u0) * f.x, v0 + (v1 - v0) * f.y}};
    };
    std::array<SDL_Vertex, 3 * 6> vertices{};
    int used = 0;
    for (int i = 0; i + 1 < count; ++i) {
        if (steps[i + 1] - steps[i] <= 0) continue;
        vertices[used++] = vertex({0.5f, 0.5f});
        vertices[used++] = vertex(EdgePoint(start + direction * steps[i]));
        vertices[used++] = vertex(EdgePoint(start + direction * steps[i + 1]));
    }
    if (texture)
        SDL_SetTextureColorMod(texture, 255, 255, 255), SDL_SetTextureAlphaMod(texture, 255);
    context.draws.Geometry(texture, vertices.data(), used);
}

void DrawImage(const DrawContext& context, const Image& image, const PixelRect& rect,
               float group_alpha) {
    const Color color = image.DrawColor(group_alpha);
    if (!(color.a > 0)) return;
    if (image.fillMethod == Image::FillMethod::Radial360) {
        DrawRadial(context, image, rect, color);
        return;
    }
    PixelRect where = rect;
    float fill = 1;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        fill = std::min(image.fillAmount, 1.0f);
        if (!(fill > 0)) return;
    }
    // A tinted white sprite (a fade, a backdrop) is a plain fill: far cheaper than a
    // modulated copy on a software renderer.
    const bool solid =
        !image.sprite || (image.sprite->texture && image.sprite->texture->solidWhite());
    if (solid) {
        where.width *= fill;
        if (image.fillOrigin == Image::FillOrigin::Right)
            where.x = rect.x + rect.width - where.width;
        FillPixelRect(context, where, color);
        return;
    }
    if (image.preserveAspect && image.sprite->rect.width > 0 && image.sprite->rect.height > 0) {
        const float aspect = image.sprite->rect.width / image.sprite->rect.height;
        const float width = std::min(where.width, where.height * aspect);
        const float height = width / aspect;
        where = {where.x + (where.width - width) / 2, where.y + (where.height - height) / 2, width,
                 height};
    }
    SpriteDraw draw;
    draw.color = color;
    draw.fill = fill;
    // Filling from the right is a fill from the left of the mirrored picture, mirrored back.
    draw.flip_x = image.fillMethod == Image::FillMethod::Horizontal &&
                  image.fillOrigin == Image::FillOrigin::Right;
    if (draw.flip_x) where.x += where.width * (1 - fill);
    DrawSprite(context, *image.sprite, where, draw);
}

void DrawText(const DrawContext& context, const Text& text, const RectTransform& rect_transform,
              const PixelRect& rect, float group_alpha) {
    const float alpha = text.color.a * group_alpha;
    if (!(alpha > 0) || text.text.empty()) return;
    const Vector3 scale = rect_transform.transform().lossyScale();
    const float scale_y = std::abs(scale.y) > 0 ? std::abs(scale.y) : 1;
    TextStyle style;
    // Rendered at the unscaled size: a pop tween scales the texture, not the cache.
    style.pixel_size = static_cast<int>(std::lround(text.fontSize * context.view.pixels_per_unit /
                                                    context.fonts.FaceMetrics().line_skip));
    style.color = text.color;
    style.bold = text.bold;
    const float h = HorizontalFraction(text.alignment);
    style.align = h < 0.25f ? TextAlign::Left : h > 0.75f ? TextAlign::Right : TextAlign::Center;
    // The rect's width at the unscaled size, so a pop does not move the line breaks.
    if (text.wrap)
        style.wrap_width =
            std::max(1, static_cast<int>(rect.width / std::max(std::abs(scale.x), 1e-6f)));
    const TextTexture rendered = context.texts.Get(text.text, style);
    if (!rendered.texture) return;
    const float width = rendered.width * std::abs(scale.x);
    const float height = rendered.height * scale_y;
    const float v = VerticalFraction(text.alignment);
    const SDL_FRect target{rect.x + (rect.width - width) * h,
                           rect.y + (rect.height - height) * (1 - v), width, height};
    SDL_SetTextureColorMod(rendered.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(rendered.texture, ToSdl({1, 1, 1, alpha}).a);
    context.draws.Copy(rendered.texture, nullptr, target);
}

}  // namespace

void DrawCanvases(const DrawContext& context, std::vector<UIElement>& elements) {
    CollectUIElements(elements);
    bool clipping = false;
    for (const UIElement& element : elements) {
        if (element.clipped) {
            const PixelRect clip = ToPixels(context.view, element.clip);
            const SDL_Rect area{
                static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
            context.draws.Clip(&area);
            clipping = true;
        } else if (clipping) {
            context.draws.Clip(nullptr);
            clipping = false;
        }
        if (!element.image && !element.text) continue;
        const PixelRect rect = ToPixels(context.view, element.rect->WorldRect());
        if (element.image) DrawImage(context, *element.image, rect, element.alpha);
        if (element.text) DrawText(context, *element.text, *element.rect, rect, element.alpha);
    }
    context.draws.Clip(nullptr);
}

}  // namespace engine
